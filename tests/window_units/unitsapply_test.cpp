/*
 * Checks the two unit lists and the Apply button. A choice made by the user in a list converts
 * nothing yet: it marks that unit as pending, saves the name of the unit in force before, and
 * shows Apply. Pressing Apply compares by unit, converts the weights or the temperature where the
 * unit differs, sets the indicators and clears the pending state. Most tests choose through the
 * keyboard, since a list set by code leaves this state alone.
 */
#include "tests/support/cardweights.h"
#include "tests/support/windowfixture.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>

namespace {

// Positions of the units in their lists, which share the numbers 0 and 1.
constexpr int pounds = 0, kilograms = 1, celsius = 0, fahrenheit = 1;

// The popup is a window of its own around the list's view, so that window is asked, not the list.
bool popupShown(QComboBox* list)
{
    return list->view()->window()->isVisible();
}

// Opens the list with the keyboard and chooses an item in it, as a user does.
void openAndChoose(QComboBox* list, int index)
{
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_F4);
    ASSERT_TRUE(popupShown(list));
    // Moves the mark in the open popup only. The list takes over the choice when Return is
    // pressed, which also closes the popup.
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    ASSERT_FALSE(popupShown(list));
    ASSERT_EQ(list->currentIndex(), index);
}

class UnitsWindow : public WindowTest<WindowStart::SplashClosed>
{
protected:
    void pressApply()
    {
        // A click sent to a hidden button would say nothing about what the user can do.
        ASSERT_TRUE(applyButton()->isVisible());
        QTest::mouseClick(applyButton(), Qt::LeftButton);
    }
};

using UnitLists = UnitsWindow;
using ApplyWeights = UnitsWindow;
using ApplyTemperature = UnitsWindow;
using Apply = UnitsWindow;

// Opening is enough, without choosing anything: the weight list still stands on pounds when its
// unit becomes pending. The other unit stays untouched until its own list is opened.
TEST_F(UnitLists, OpeningAListMarksItsUnitPendingAndShowsApply)
{
    EXPECT_TRUE(applyButton()->isHidden());
    EXPECT_FALSE(window->unitChange().weightUnitPending);
    EXPECT_EQ(window->unitChange().savedWeightUnit, "");

    QComboBox* weight = list("cmboWEIGHT");
    QTest::mouseClick(weight, Qt::LeftButton);
    ASSERT_TRUE(popupShown(weight));
    EXPECT_TRUE(window->unitChange().weightUnitPending);
    EXPECT_EQ(window->unitChange().savedWeightUnit, "Pounds (Lb)");
    EXPECT_FALSE(applyButton()->isHidden());
    EXPECT_FALSE(window->unitChange().temperatureUnitPending);
    weight->hidePopup();

    openAndChoose(list("cmboTEMP"), fahrenheit);
    EXPECT_TRUE(window->unitChange().temperatureUnitPending);
    EXPECT_EQ(window->unitChange().savedTemperatureUnit, "Celsius (oC)");
}

// Each converted weight loses its fraction and gains a leading space: 60000 lb is about 27215.5 kg
// and becomes " 27215". In between, the sum mixes units, 27215 + 10000 + 5000 = 42215, and is
// right only after the third weight: 27215 + 4535 + 2267 = 34017.
TEST_F(ApplyWeights, WritesOneWeightAfterTheOtherWithTheSumFollowing)
{
    setWeights(*window, "60000", "10000", "5000");
    openAndChoose(list("cmboWEIGHT"), kilograms);
    ChangeLog log(*window,
                  {"txtOPERWT", "txtFUELWT", "txtCARGOWT", "txtGRWT", "txtweightindicator"});
    pressApply();
    // The sum changes inside the change of the weight that was written, so it is logged first.
    EXPECT_EQ(log.changes,
              (std::vector<std::string>{"txtGRWT=42215", "txtOPERWT= 27215", "txtGRWT=36750",
                                        "txtFUELWT= 4535", "txtGRWT=34017", "txtCARGOWT= 2267",
                                        "txtweightindicator=Kg"}));
}

// The converted temperature lies below the Celsius range; nothing examines it until the field
// is left.
TEST_F(ApplyTemperature, ConvertsTheTemperatureAndSetsItsIndicator)
{
    QComboBox* temperature = list("cmboTEMP");
    // Set by code, this marks nothing as pending. Opening the list afterwards saves Fahrenheit as
    // the unit to convert from.
    temperature->setCurrentIndex(fahrenheit);
    window->setText(Field::txtOAT, "-40");
    openAndChoose(temperature, celsius);
    pressApply();
    EXPECT_EQ(text(Field::txtOAT), "-41");
    EXPECT_EQ(lineEdit("txtTempIndicator")->text(), "oC");
    EXPECT_TRUE(applyButton()->isHidden());
    EXPECT_FALSE(window->unitChange().temperatureUnitPending);
    EXPECT_TRUE(platform.boxes.empty());
}

// Both units are pending here, yet the saved and the chosen unit are the same. Even the text 000
// stays as it is, so the weights are not rewritten at all.
TEST_F(Apply, WithTheUnitLeftAsItWasNothingIsConverted)
{
    openAndChoose(list("cmboWEIGHT"), pounds);
    openAndChoose(list("cmboTEMP"), celsius);
    window->setText(Field::txtOAT, "20");
    pressApply();
    EXPECT_EQ(weights(*window), (std::vector<std::string>{"75600", "000", "000", "75600"}));
    EXPECT_EQ(text(Field::txtOAT), "20");
    EXPECT_EQ(lineEdit("txtweightindicator")->text(), "Lb");
    EXPECT_EQ(lineEdit("txtTempIndicator")->text(), "oC");
    EXPECT_TRUE(applyButton()->isHidden());
    EXPECT_FALSE(window->unitChange().weightUnitPending);
    EXPECT_FALSE(window->unitChange().temperatureUnitPending);
}

// 20 degrees Celsius give 20 * 9 / 5 + 32 = 68.
TEST_F(Apply, OnlyTheOpenedListIsConverted)
{
    window->setText(Field::txtOAT, "20");
    openAndChoose(list("cmboTEMP"), fahrenheit);
    pressApply();
    EXPECT_EQ(text(Field::txtOAT), "68");
    EXPECT_EQ(weights(*window), (std::vector<std::string>{"75600", "000", "000", "75600"}));
    EXPECT_EQ(lineEdit("txtweightindicator")->text(), "Lb");
}

// The temperature list is opened first on purpose: the order of the conversions does not follow
// the order of the choices.
TEST_F(Apply, BothListsChangedConvertTheWeightsThenTheTemperature)
{
    window->setText(Field::txtOAT, "20");
    openAndChoose(list("cmboTEMP"), fahrenheit);
    openAndChoose(list("cmboWEIGHT"), kilograms);
    ChangeLog log(*window, {"txtOPERWT", "txtweightindicator", "txtOAT", "txtTempIndicator"});
    pressApply();
    EXPECT_EQ(log.changes, (std::vector<std::string>{"txtOPERWT= 34291", "txtweightindicator=Kg",
                                                     "txtOAT=68", "txtTempIndicator=oF"}));
}

TEST_F(Apply, HidesTheButtonAndPutsTheFocusOnTheWeightList)
{
    openAndChoose(list("cmboTEMP"), fahrenheit);
    // The button has the focus when it hides itself, so the focus must go somewhere definite, even
    // though only the temperature was changed.
    applyButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(applyButton(), Qt::Key_Space);
    EXPECT_TRUE(applyButton()->isHidden());
    EXPECT_EQ(focusName(), "cmboWEIGHT");
}

// Reset Card writes pounds values and leaves the pending change alone. Apply then converts the
// 75600 it finds, not the 1000 that was there when the unit was chosen.
TEST_F(Apply, AChangeLeftPendingAcrossResetCardConvertsTheResetValues)
{
    window->setText(Field::txtOPERWT, "1000");
    openAndChoose(list("cmboWEIGHT"), kilograms);
    window->resetCard();
    EXPECT_FALSE(applyButton()->isHidden());
    EXPECT_EQ(lineEdit("txtweightindicator")->text(), "Lb");
    EXPECT_EQ(text(Field::txtOPERWT), "75600");
    pressApply();
    EXPECT_EQ(text(Field::txtOPERWT), " 34291");
}

// Opening the list again while its change waits keeps the unit it had before the first opening.
TEST_F(Apply, ReopeningTheListKeepsTheUnitOfTheFirstOpening)
{
    openAndChoose(list("cmboWEIGHT"), kilograms);
    // The list already stands on kilograms at this opening. Saving that name now would make both
    // units equal, and Apply would convert nothing.
    openAndChoose(list("cmboWEIGHT"), kilograms);
    EXPECT_EQ(window->unitChange().savedWeightUnit, "Pounds (Lb)");
    pressApply();
    EXPECT_EQ(text(Field::txtOPERWT), " 34291");
    EXPECT_EQ(lineEdit("txtweightindicator")->text(), "Kg");
}

// The comparison is between the unit before the first opening and the one chosen last, so going
// back to pounds cancels the change.
TEST_F(Apply, ReopeningTheListAndChoosingTheFirstUnitAgainConvertsNothing)
{
    openAndChoose(list("cmboWEIGHT"), kilograms);
    openAndChoose(list("cmboWEIGHT"), pounds);
    pressApply();
    EXPECT_EQ(weights(*window), (std::vector<std::string>{"75600", "000", "000", "75600"}));
    EXPECT_EQ(lineEdit("txtweightindicator")->text(), "Lb");
}

// A unit chosen while the list stays closed waits for Apply like one chosen from the open list.
TEST_F(Apply, AUnitChosenOnTheClosedListWaitsForApply)
{
    QComboBox* weight = list("cmboWEIGHT");
    weight->setFocus(Qt::TabFocusReason);
    // The arrow key changes the choice without opening the popup, so the pending state cannot
    // depend on the popup alone.
    QTest::keyClick(weight, Qt::Key_Down);
    ASSERT_FALSE(popupShown(weight));
    EXPECT_EQ(weight->currentIndex(), kilograms);
    EXPECT_TRUE(window->unitChange().weightUnitPending);
    EXPECT_EQ(window->unitChange().savedWeightUnit, "Pounds (Lb)");
    EXPECT_FALSE(applyButton()->isHidden());
    EXPECT_TRUE(window->applyShown());

    QComboBox* temperature = list("cmboTEMP");
    temperature->setFocus(Qt::TabFocusReason);
    window->setText(Field::txtOAT, "20");
    QTest::keyClicks(temperature, "F"); // the first letter of "Fahrenheit (oF)"
    EXPECT_EQ(temperature->currentIndex(), fahrenheit);
    EXPECT_EQ(window->unitChange().savedTemperatureUnit, "Celsius (oC)");

    pressApply();
    EXPECT_EQ(text(Field::txtOPERWT), " 34291");
    EXPECT_EQ(lineEdit("txtweightindicator")->text(), "Kg");
    EXPECT_EQ(text(Field::txtOAT), "68");
    EXPECT_EQ(lineEdit("txtTempIndicator")->text(), "oF");

    // After Apply the unit is idle again, and the next choice on the closed list starts anew.
    weight->setFocus(Qt::TabFocusReason);
    // Kilograms is now the unit in force, so it is the name saved before the list moves back to
    // pounds.
    QTest::keyClick(weight, Qt::Key_Up);
    EXPECT_EQ(window->unitChange().savedWeightUnit, "Kilograms (Kgr)");
    pressApply();
    // Not 75600 again: the first conversion cut 34291.5 or so to 34291, and 34291 kg is only about
    // 75598.7 lb, cut in turn.
    EXPECT_EQ(text(Field::txtOPERWT), " 75598");
}

// The lists do show the other units afterwards, but with no unit pending and no name saved there
// is nothing for Apply to convert.
TEST_F(Apply, ListsSetByCodeAtStartUpOrLaterChangeNoState)
{
    EXPECT_TRUE(applyButton()->isHidden());
    list("cmboWEIGHT")->setCurrentIndex(kilograms);
    list("cmboTEMP")->setCurrentIndex(fahrenheit);
    EXPECT_TRUE(applyButton()->isHidden());
    EXPECT_FALSE(window->unitChange().weightUnitPending);
    EXPECT_FALSE(window->unitChange().temperatureUnitPending);
    EXPECT_EQ(window->unitChange().savedWeightUnit, "");
}

} // namespace
