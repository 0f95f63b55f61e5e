#include "tests/support/windowfixture.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

class Hints : public WindowTest<WindowStart::SplashClosed>
{
protected:
    std::string hintLine() const { return lineEdit("txtDescription")->text().toStdString(); }
};

TEST_F(Hints, TabbingThroughTheConditionsShowsEachHintThenEmptiesTheLine)
{
    ASSERT_EQ(focusName(), "txtPA");
    window->setText(Field::txtLENGTH, "8000");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"txtPA", "Enter the pressure altitude of the field (for standard day conditions, this is "
                  "the field elevation)"},
        {"txtOAT", "Enter the Outside Air Temperature in either degrees Celsius or Fahrenheit"},
        {"txtHDG", "Enter the Runway Heading in degrees magnetic, as obtained from the airport "
                   "chart."},
        {"txtLENGTH", "Enter the Runway Length in feet, as indicated on the appropriate airport "
                      "chart."},
        {"txtRCR", "Enter the Runway Condition Rating (0 to 23)/ Runway Surface Covering (tenths "
                   "of an inch). See Help for aditional info"},
        {"txtSlope", "Enter the Runway Slope in degrees (-3 to 3, indicated on the appropriate "
                     "airport chart)."},
        {"txtWINDDIR", ""},
        {"txtWINDVAL", ""},
        {"txtFUELWT", ""},
    };
    for (const auto& [name, hint] : expected) {
        EXPECT_EQ(focusName(), name);
        EXPECT_EQ(hintLine(), hint) << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Hints, LeavingAnotherFieldLeavesTheHintLineAlone)
{
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    textBox(Field::txtOPERWT)->setFocus(Qt::TabFocusReason);
    window->control("cmdCompute")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(hintLine(),
              "Enter the Outside Air Temperature in either degrees Celsius or Fahrenheit");
}

// The failing slope gets the focus back, which writes its hint; emptying the line is the check's
// last step, so the line ends empty with the focus in the slope. That is the order when the box
// takes no activation, as here; on a desktop the box takes the window's activation, the focus
// arrives when the window is active again, after the emptying, and the slope's hint shows.
TEST_F(Hints, AFailingSlopeEndsWithTheFocusInItAndTheHintLineEmpty)
{
    textBox(Field::txtSlope)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtSlope, "4");
    QTest::keyClick(textBox(Field::txtSlope), Qt::Key_Tab);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(focusName(), "txtSlope");
    EXPECT_EQ(hintLine(), "");
}

// Back on a failing field, its hint shows again; the control the focus was moving to gets none.
TEST_F(Hints, AFailingFieldShowsItsOwnHintAgain)
{
    textBox(Field::txtOAT)->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "50");
    QTest::keyClick(textBox(Field::txtOAT), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "txtOAT");
    EXPECT_EQ(hintLine(),
              "Enter the Outside Air Temperature in either degrees Celsius or Fahrenheit");
}

} // namespace
