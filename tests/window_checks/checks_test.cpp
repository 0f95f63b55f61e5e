#include "computation/rangechecks.h"
#include "tests/support/windowfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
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

class ChecksWindow : public WindowTest<WindowStart::SplashClosed>
{
protected:
    // Opens and closes the weight list, which shows the Apply button.
    void showApply()
    {
        list("cmboWEIGHT")->setFocus(Qt::TabFocusReason);
        list("cmboWEIGHT")->showPopup();
        list("cmboWEIGHT")->hidePopup();
        ASSERT_FALSE(applyButton()->isHidden());
    }
};

using RangeChecks = ChecksWindow;
using HeadingCheck = ChecksWindow;
using FocusLoss = ChecksWindow;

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

TEST_F(RangeChecks, LeavingAFailingFieldShowsItsBoxThenReplacesItsTextAndMovesTheFocus)
{
    for (const LeavingRow& row : leavingRows) {
        SCOPED_TRACE(fieldName(row.field));
        platform.boxes.clear();
        QLineEdit* box = textBox(row.field);
        box->setFocus(Qt::TabFocusReason);
        window->setText(row.field, row.text);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, messageOf(row.field));
        EXPECT_EQ(platform.boxes[0].icon, MessageIcon::Information);
        EXPECT_EQ(platform.boxes[0].title, "Information");
        EXPECT_EQ(text(row.field), row.after);
        EXPECT_EQ(QApplication::focusWidget() == box, row.focusBack);
    }
}

// The temperature's bound is the one of the unit the list shows when the field is left.
TEST_F(RangeChecks, TheTemperatureCheckReadsTheUnitList)
{
    list("cmboTEMP")->setCurrentIndex(fahrenheit);
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "100");
    QTest::keyClick(textBox(Field::txtOAT), Qt::Key_Tab);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(focusName(), "txtHDG");

    list("cmboTEMP")->setCurrentIndex(celsius);
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(textBox(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(text(Field::txtOAT), "");
}

TEST_F(RangeChecks, WhileTheBoxIsOpenTheFieldShowsTheRejectedText)
{
    std::string shown;
    platform.onBox = [&](const RecordingPlatform::Box&) { shown = text(Field::txtOAT); };
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "99");
    QTest::keyClick(textBox(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(shown, "99");
    EXPECT_EQ(text(Field::txtOAT), "");
}

TEST_F(HeadingCheck, TypingFourHundredShowsExactlyOneBox)
{
    typeInto(Field::txtHDG, "40");
    EXPECT_TRUE(platform.boxes.empty());
    QTest::keyClicks(textBox(Field::txtHDG), "0");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, messageOf(Field::txtHDG));
    EXPECT_EQ(text(Field::txtHDG), "");
    EXPECT_EQ(focusName(), "txtHDG");
}

TEST_F(HeadingCheck, ALoneMinusPassesAndTheFirstDigitOfANegativeHeadingIsReported)
{
    typeInto(Field::txtHDG, "-");
    EXPECT_TRUE(platform.boxes.empty());
    QTest::keyClicks(textBox(Field::txtHDG), "0");
    EXPECT_TRUE(platform.boxes.empty());
    QTest::keyClicks(textBox(Field::txtHDG), "5");
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(text(Field::txtHDG), "");
}

TEST_F(RangeChecks, LeavingAFieldAgainAfterItsReplacementShowsNoBox)
{
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "99");
    QTest::keyClick(textBox(Field::txtOAT), Qt::Key_Tab);
    ASSERT_EQ(platform.boxes.size(), 1u);
    ASSERT_EQ(focusName(), "txtOAT");
    QTest::keyClick(textBox(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "txtHDG");

    textBox(Field::txtLENGTH)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(textBox(Field::txtLENGTH), Qt::Key_Tab); // empty: set to 1500
    textBox(Field::txtLENGTH)->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(textBox(Field::txtLENGTH), Qt::Key_Tab);
    EXPECT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(text(Field::txtLENGTH), "1500");
}

TEST_F(RangeChecks, ANumberThatApplyWroteIsExaminedWhenTheFieldIsNextLeft)
{
    list("cmboTEMP")->setCurrentIndex(fahrenheit); // a code change, nothing pending
    window->setText(Field::txtOAT, "-40");
    // As the converted -41 oC would arrive: nothing looks at it until the field is left.
    list("cmboTEMP")->setCurrentIndex(celsius);
    window->setText(Field::txtOAT, "-41");
    EXPECT_TRUE(platform.boxes.empty());
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(textBox(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(platform.boxes.size(), 1u);
}

// Switching to the Checklist page takes the focus from the field; a failing field cannot have
// it back on the hidden page.
TEST_F(RangeChecks, AFieldLeftByThePageSwitchIsCheckedButGetsNoFocusOnTheHiddenPage)
{
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "99");
    window->control("Frame1")->hide();
    window->control("frmChecklist")->show();
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(text(Field::txtOAT), "");
    EXPECT_FALSE(textBox(Field::txtOAT)->hasFocus());
}

// The window losing activation, a popup or the menu bar taking the keyboard leave the focus
// with the field: its check does not run, and its hint is not written again.
TEST_F(FocusLoss, DeactivationPopupsAndTheMenuBarAreNoLossOfFocus)
{
    QLineEdit* oat = textBox(Field::txtOAT);
    oat->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "99");
    for (Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(oat, &out);
        lineEdit("txtDescription")->setText("unchanged");
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(oat, &in);
        EXPECT_EQ(lineEdit("txtDescription")->text(), "unchanged");
    }
    EXPECT_TRUE(platform.boxes.empty());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), oat);
    EXPECT_TRUE(platform.boxes.empty());

    QTest::keyClick(oat, Qt::Key_Tab);
    EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(FocusLoss, LeavingTheMenuBarForAnotherControlIsTheFieldsLossOfFocus)
{
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "99");
    window->menuBar()->setFocus(Qt::MenuBarFocusReason);
    EXPECT_TRUE(platform.boxes.empty());
    textBox(Field::txtHDG)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(focusName(), "txtOAT");
}

// On the desktop the box takes the activation of the window while it is open and gives it back
// when closed; the focus events of that exchange run no check and show no second box.
TEST_F(FocusLoss, TheBoxTakingActivationStartsNoFurtherCheck)
{
    QWidget boxWindow;
    platform.onBox = [&](const RecordingPlatform::Box&) {
        boxWindow.show();
        boxWindow.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&boxWindow));
        boxWindow.hide();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    };
    // The slope holds a failing text that nobody has examined; the focus passes through it.
    window->setText(Field::txtSlope, "5");
    textBox(Field::txtRCR)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtRCR, "24");
    QTest::keyClick(textBox(Field::txtRCR), Qt::Key_Tab);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, messageOf(Field::txtRCR));
    EXPECT_EQ(focusName(), "txtRCR");
    EXPECT_EQ(text(Field::txtSlope), "5");
    EXPECT_EQ(lineEdit("txtDescription")->text().toStdString(),
              "Enter the Runway Condition Rating (0 to 23)/ Runway Surface Covering (tenths of an "
              "inch). See Help for aditional info");
}

TEST_F(FocusLoss, TheSameWithoutActivationChangesAlsoShowsOneBox)
{
    window->setText(Field::txtSlope, "5");
    textBox(Field::txtRCR)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtRCR, "24");
    QTest::keyClick(textBox(Field::txtRCR), Qt::Key_Tab);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(focusName(), "txtRCR");
}

// The press that took the focus from a failing field is answered by the box: the button does not
// act on it. A later press, with the field in range, does.
TEST_F(FocusLoss, APressThatMadeACheckFailDoesNotRunTheButton)
{
    showApply();
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "99");
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(focusName(), "txtOAT");
    EXPECT_FALSE(applyButton()->isHidden());
    EXPECT_FALSE(applyButton()->isDown());

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(applyButton()->isHidden());
}

TEST_F(FocusLoss, APressOnAButtonFromAFieldInRangeRunsIt)
{
    showApply();
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "20");
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    EXPECT_TRUE(applyButton()->isHidden());
    EXPECT_TRUE(platform.boxes.empty());
}

} // namespace
