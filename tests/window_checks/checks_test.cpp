#include "computation/rangechecks.h"
#include "tests/window_units/cardfixture.h"

#include <gtest/gtest.h>
#include <QFocusEvent>
#include <QMenuBar>

#include <array>

namespace {

constexpr int celsius = 0, fahrenheit = 1;

std::string messageOf(Field field)
{
    for (const RangeCheck& check : rangeChecks) {
        if (check.field == field)
            return std::string(check.message);
    }
    return {};
}

struct LeavingRow
{
    Field field;
    const char* text;
    const char* after;
    bool focusBack;
};

// One failing value for each field examined as the focus leaves it by Tab.
constexpr std::array<LeavingRow, 5> leavingRows = {{
    {Field::txtLENGTH, "15000.1", "1500", false},
    {Field::txtOAT, "43.5", "", true},
    {Field::txtRCR, "-1", "", true},
    {Field::txtSlope, "3.01", "", true},
    {Field::txtWINDDIR, "361", "0", true},
}};

TEST(RangeChecks, LeavingAFailingFieldShowsItsBoxThenReplacesItsTextAndMovesTheFocus)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    for (const LeavingRow& row : leavingRows) {
        SCOPED_TRACE(fieldName(row.field));
        card.platform.boxes.clear();
        QLineEdit* box = card.box(row.field);
        box->setFocus(Qt::TabFocusReason);
        card.window.setText(row.field, row.text);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_EQ(card.platform.boxes.size(), 1u);
        EXPECT_EQ(card.platform.boxes[0].text, messageOf(row.field));
        EXPECT_EQ(card.platform.boxes[0].icon, MessageIcon::Information);
        EXPECT_EQ(card.platform.boxes[0].title, "Information");
        EXPECT_EQ(card.text(row.field), row.after);
        EXPECT_EQ(QApplication::focusWidget() == box, row.focusBack);
    }
}

// The temperature's bound is the one of the unit the list shows when the field is left.
TEST(RangeChecks, TheTemperatureCheckReadsTheUnitList)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.list("cmboTEMP")->setCurrentIndex(fahrenheit);
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "100");
    QTest::keyClick(card.box(Field::txtOAT), Qt::Key_Tab);
    EXPECT_TRUE(card.platform.boxes.empty());
    EXPECT_EQ(card.focusName(), "txtHDG");

    card.list("cmboTEMP")->setCurrentIndex(celsius);
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card.box(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_EQ(card.text(Field::txtOAT), "");
}

TEST(RangeChecks, WhileTheBoxIsOpenTheFieldShowsTheRejectedText)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    std::string shown;
    card.platform.onBox = [&](const RecordingPlatform::Box&) { shown = card.text(Field::txtOAT); };
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "99");
    QTest::keyClick(card.box(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(shown, "99");
    EXPECT_EQ(card.text(Field::txtOAT), "");
}

TEST(HeadingCheck, TypingFourHundredShowsExactlyOneBox)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.typeInto(Field::txtHDG, "40");
    EXPECT_TRUE(card.platform.boxes.empty());
    QTest::keyClicks(card.box(Field::txtHDG), "0");
    ASSERT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_EQ(card.platform.boxes[0].text, messageOf(Field::txtHDG));
    EXPECT_EQ(card.text(Field::txtHDG), "");
    EXPECT_EQ(card.focusName(), "txtHDG");
}

TEST(HeadingCheck, ALoneMinusPassesAndTheFirstDigitOfANegativeHeadingIsReported)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.typeInto(Field::txtHDG, "-");
    EXPECT_TRUE(card.platform.boxes.empty());
    QTest::keyClicks(card.box(Field::txtHDG), "0");
    EXPECT_TRUE(card.platform.boxes.empty());
    QTest::keyClicks(card.box(Field::txtHDG), "5");
    EXPECT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_EQ(card.text(Field::txtHDG), "");
}

TEST(RangeChecks, LeavingAFieldAgainAfterItsReplacementShowsNoBox)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "99");
    QTest::keyClick(card.box(Field::txtOAT), Qt::Key_Tab);
    ASSERT_EQ(card.platform.boxes.size(), 1u);
    ASSERT_EQ(card.focusName(), "txtOAT");
    QTest::keyClick(card.box(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(card.focusName(), "txtHDG");

    card.box(Field::txtLENGTH)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card.box(Field::txtLENGTH), Qt::Key_Tab); // empty: set to 1500
    card.box(Field::txtLENGTH)->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(card.box(Field::txtLENGTH), Qt::Key_Tab);
    EXPECT_EQ(card.platform.boxes.size(), 2u);
    EXPECT_EQ(card.text(Field::txtLENGTH), "1500");
}

TEST(RangeChecks, ANumberThatApplyWroteIsExaminedWhenTheFieldIsNextLeft)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.list("cmboTEMP")->setCurrentIndex(fahrenheit); // a code change, nothing pending
    card.window.setText(Field::txtOAT, "-40");
    // As the converted -41 oC would arrive: nothing looks at it until the field is left.
    card.list("cmboTEMP")->setCurrentIndex(celsius);
    card.window.setText(Field::txtOAT, "-41");
    EXPECT_TRUE(card.platform.boxes.empty());
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card.box(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(card.platform.boxes.size(), 1u);
}

// Switching to the Checklist page takes the focus from the field; a failing field cannot have
// it back on the hidden page.
TEST(RangeChecks, AFieldLeftByThePageSwitchIsCheckedButGetsNoFocusOnTheHiddenPage)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "99");
    card.window.control("Frame1")->hide();
    card.window.control("frmChecklist")->show();
    EXPECT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_EQ(card.text(Field::txtOAT), "");
    EXPECT_FALSE(card.box(Field::txtOAT)->hasFocus());
}

// The window losing activation, a popup or the menu bar taking the keyboard leave the focus
// with the field: its check does not run, and its hint is not written again.
TEST(FocusLoss, DeactivationPopupsAndTheMenuBarAreNoLossOfFocus)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    QLineEdit* oat = card.box(Field::txtOAT);
    oat->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "99");
    for (Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(oat, &out);
        card.lineEdit("txtDescription")->setText("unchanged");
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(oat, &in);
        EXPECT_EQ(card.lineEdit("txtDescription")->text(), "unchanged");
    }
    EXPECT_TRUE(card.platform.boxes.empty());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    card.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card.window));
    EXPECT_EQ(QApplication::focusWidget(), oat);
    EXPECT_TRUE(card.platform.boxes.empty());

    QTest::keyClick(oat, Qt::Key_Tab);
    EXPECT_EQ(card.platform.boxes.size(), 1u);
}

TEST(FocusLoss, LeavingTheMenuBarForAnotherControlIsTheFieldsLossOfFocus)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "99");
    card.window.menuBar()->setFocus(Qt::MenuBarFocusReason);
    EXPECT_TRUE(card.platform.boxes.empty());
    card.box(Field::txtHDG)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_EQ(card.focusName(), "txtOAT");
}

// On the desktop the box takes the activation of the window while it is open and gives it back
// when closed; the focus events of that exchange run no check and show no second box.
TEST(FocusLoss, TheBoxTakingActivationStartsNoFurtherCheck)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    QWidget boxWindow;
    card.platform.onBox = [&](const RecordingPlatform::Box&) {
        boxWindow.show();
        boxWindow.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&boxWindow));
        boxWindow.hide();
        card.window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&card.window));
    };
    // The slope holds a failing text that nobody has examined; the focus passes through it.
    card.window.setText(Field::txtSlope, "5");
    card.box(Field::txtRCR)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtRCR, "24");
    QTest::keyClick(card.box(Field::txtRCR), Qt::Key_Tab);
    ASSERT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_EQ(card.platform.boxes[0].text, messageOf(Field::txtRCR));
    EXPECT_EQ(card.focusName(), "txtRCR");
    EXPECT_EQ(card.text(Field::txtSlope), "5");
    EXPECT_EQ(card.lineEdit("txtDescription")->text().toStdString(),
              "Enter the Runway Condition Rating (0 to 23)/ Runway Surface Covering (tenths of an "
              "inch). See Help for aditional info");
}

TEST(FocusLoss, TheSameWithoutActivationChangesAlsoShowsOneBox)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.window.setText(Field::txtSlope, "5");
    card.box(Field::txtRCR)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtRCR, "24");
    QTest::keyClick(card.box(Field::txtRCR), Qt::Key_Tab);
    EXPECT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_EQ(card.focusName(), "txtRCR");
}

// Opens and closes the weight list, which shows the Apply button.
void showApply(CardWindow& card)
{
    card.list("cmboWEIGHT")->setFocus(Qt::TabFocusReason);
    card.list("cmboWEIGHT")->showPopup();
    card.list("cmboWEIGHT")->hidePopup();
    ASSERT_FALSE(card.applyButton()->isHidden());
}

// The press that took the focus from a failing field is answered by the box: the button does not
// act on it. A later press, with the field in range, does.
TEST(FocusLoss, APressThatMadeACheckFailDoesNotRunTheButton)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    showApply(card);
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "99");
    QTest::mouseClick(card.applyButton(), Qt::LeftButton);
    EXPECT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_EQ(card.focusName(), "txtOAT");
    EXPECT_FALSE(card.applyButton()->isHidden());
    EXPECT_FALSE(card.applyButton()->isDown());

    QTest::mouseClick(card.applyButton(), Qt::LeftButton);
    EXPECT_EQ(card.platform.boxes.size(), 1u);
    EXPECT_TRUE(card.applyButton()->isHidden());
}

TEST(FocusLoss, APressOnAButtonFromAFieldInRangeRunsIt)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    showApply(card);
    card.box(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "20");
    QTest::mouseClick(card.applyButton(), Qt::LeftButton);
    EXPECT_TRUE(card.applyButton()->isHidden());
    EXPECT_TRUE(card.platform.boxes.empty());
}

} // namespace
