#include "tests/window_units/cardfixture.h"

#include <gtest/gtest.h>
#include <QFocusEvent>
#include <QMenuBar>

#include <array>
#include <map>

namespace {

const std::map<Field, std::string> messages = {
    {Field::txtHDG, "Valid range for Runway Heading is 000 to 360 degrees. Please select an "
                    "in-range value"},
    {Field::txtLENGTH,
     "Valid range for Runway Length is 1500 to 15000 feet. Field is set to 1500 feet."},
    {Field::txtOAT, "Valid range for Tempature (within the scope of this application, not a real "
                    "world limitation) is -40 oC to 43 oC (-40 oF to 110 oF ) \r Please select an "
                    "in-range value"},
    {Field::txtRCR, "Valid range for RCR is 0 (ICAO NIL) to 23 (ICAO GOOD).\rC - 130 operations "
                    "at RCR values less than 5 are generally not recommended.\r Please select an "
                    "in-range value"},
    {Field::txtSlope,
     "Valid range for Runway slope is -3 to 3 degrees. Please select an in-range value"},
    {Field::txtWINDDIR,
     "Valid range for wind direction is 000 to 360 degrees. Please select an in-range value"},
};

constexpr bool reported = true, passes = false;
constexpr int celsius = 0, fahrenheit = 1;

struct CheckRow
{
    Field field;
    const char* text;
    int unit;
    bool reported;
    const char* after; // the field's text once the check has run
    bool focusBack;
};

constexpr std::array<CheckRow, 33> checkRows = {{
    {Field::txtHDG, "360", celsius, passes, "360", false},
    {Field::txtHDG, "0", celsius, passes, "0", false},
    {Field::txtHDG, "360.5", celsius, reported, "", true},
    {Field::txtHDG, "-0.5", celsius, reported, "", true},
    {Field::txtLENGTH, "1500", celsius, passes, "1500", false},
    {Field::txtLENGTH, "15000", celsius, passes, "15000", false},
    {Field::txtLENGTH, "1499.9", celsius, reported, "1500", false},
    {Field::txtLENGTH, "15000.1", celsius, reported, "1500", false},
    {Field::txtLENGTH, "", celsius, reported, "1500", false},
    {Field::txtLENGTH, "abc", celsius, reported, "1500", false},
    {Field::txtOAT, "-40", celsius, passes, "-40", false},
    {Field::txtOAT, "-40.1", celsius, reported, "", true},
    {Field::txtOAT, "43", celsius, passes, "43", false},
    {Field::txtOAT, "43.5", celsius, reported, "", true},
    {Field::txtOAT, "100", celsius, reported, "", true},
    {Field::txtOAT, "100", fahrenheit, passes, "100", false},
    {Field::txtOAT, "110", fahrenheit, passes, "110", false},
    {Field::txtOAT, "110.5", fahrenheit, reported, "", true},
    {Field::txtOAT, "-40.1", fahrenheit, reported, "", true},
    {Field::txtOAT, "", celsius, passes, "", false},
    {Field::txtOAT, "abc", celsius, passes, "abc", false},
    {Field::txtRCR, "0", celsius, passes, "0", false},
    {Field::txtRCR, "23", celsius, passes, "23", false},
    {Field::txtRCR, "23.5", celsius, reported, "", true},
    {Field::txtRCR, "-1", celsius, reported, "", true},
    {Field::txtRCR, "", celsius, passes, "", false},
    {Field::txtSlope, "-3", celsius, passes, "-3", false},
    {Field::txtSlope, "3", celsius, passes, "3", false},
    {Field::txtSlope, "3.01", celsius, reported, "", true},
    {Field::txtSlope, "-3.5", celsius, reported, "", true},
    {Field::txtWINDDIR, "360", celsius, passes, "360", false},
    {Field::txtWINDDIR, "361", celsius, reported, "0", true},
    {Field::txtWINDDIR, "", celsius, passes, "", false},
}};

// The heading is examined as its text changes, the others as the focus leaves them by Tab.
TEST(RangeChecks, BoundsPassValuesBeyondThemAreReportedAndReplaced)
{
    for (const CheckRow& row : checkRows) {
        SCOPED_TRACE(std::string(fieldName(row.field)) + " \"" + row.text + "\"");
        CardWindow card;
        ASSERT_TRUE(card.active);
        card.list("cmboTEMP")->setCurrentIndex(row.unit);
        QLineEdit* box = card.box(row.field);
        box->setFocus(Qt::TabFocusReason);
        card.window.setText(row.field, row.text);
        if (row.field != Field::txtHDG)
            QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_EQ(card.platform.boxes.size(), row.reported ? 1u : 0u);
        if (row.reported) {
            EXPECT_EQ(card.platform.boxes[0].text, messages.at(row.field));
            EXPECT_EQ(card.platform.boxes[0].icon, MessageIcon::Information);
            EXPECT_EQ(card.platform.boxes[0].title, "Information");
        }
        EXPECT_EQ(card.text(row.field), row.after);
        const bool stayed = row.field == Field::txtHDG || row.focusBack;
        EXPECT_EQ(QApplication::focusWidget() == box, stayed);
    }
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
    EXPECT_EQ(card.platform.boxes[0].text, messages.at(Field::txtHDG));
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
    EXPECT_EQ(card.platform.boxes[0].text, messages.at(Field::txtRCR));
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
