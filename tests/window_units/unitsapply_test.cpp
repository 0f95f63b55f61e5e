#include "cardfixture.h"
#include "tests/support/cardweights.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>

namespace {

constexpr int pounds = 0, kilograms = 1, celsius = 0, fahrenheit = 1;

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
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    ASSERT_FALSE(popupShown(list));
    ASSERT_EQ(list->currentIndex(), index);
}

void pressApply(CardWindow& card)
{
    ASSERT_TRUE(card.applyButton()->isVisible());
    QTest::mouseClick(card.applyButton(), Qt::LeftButton);
}

TEST(UnitLists, OpeningAListMarksItsUnitPendingAndShowsApply)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    EXPECT_TRUE(card.applyButton()->isHidden());
    EXPECT_FALSE(card.window.unitChange().weightUnitPending);
    EXPECT_EQ(card.window.unitChange().savedWeightUnit, "");

    QComboBox* weight = card.list("cmboWEIGHT");
    QTest::mouseClick(weight, Qt::LeftButton);
    ASSERT_TRUE(popupShown(weight));
    EXPECT_TRUE(card.window.unitChange().weightUnitPending);
    EXPECT_EQ(card.window.unitChange().savedWeightUnit, "Pounds (Lb)");
    EXPECT_FALSE(card.applyButton()->isHidden());
    EXPECT_FALSE(card.window.unitChange().temperatureUnitPending);
    weight->hidePopup();

    openAndChoose(card.list("cmboTEMP"), fahrenheit);
    EXPECT_TRUE(card.window.unitChange().temperatureUnitPending);
    EXPECT_EQ(card.window.unitChange().savedTemperatureUnit, "Celsius (oC)");
}

TEST(ApplyWeights, WritesOneWeightAfterTheOtherWithTheSumFollowing)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    setWeights(card.window, "60000", "10000", "5000");
    openAndChoose(card.list("cmboWEIGHT"), kilograms);
    ChangeLog log(card, {"txtOPERWT", "txtFUELWT", "txtCARGOWT", "txtGRWT", "txtweightindicator"});
    pressApply(card);
    // The sum changes inside the change of the weight that was written, so it is logged first.
    EXPECT_EQ(log.changes,
              (std::vector<std::string>{"txtGRWT=42215", "txtOPERWT= 27215", "txtGRWT=36750",
                                        "txtFUELWT= 4535", "txtGRWT=34017", "txtCARGOWT= 2267",
                                        "txtweightindicator=Kg"}));
}

// The converted temperature lies below the Celsius range; nothing examines it until the field
// is left.
TEST(ApplyTemperature, ConvertsTheTemperatureAndSetsItsIndicator)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    QComboBox* list = card.list("cmboTEMP");
    list->setCurrentIndex(fahrenheit);
    card.window.setText(Field::txtOAT, "-40");
    openAndChoose(list, celsius);
    pressApply(card);
    EXPECT_EQ(card.text(Field::txtOAT), "-41");
    EXPECT_EQ(card.lineEdit("txtTempIndicator")->text(), "oC");
    EXPECT_TRUE(card.applyButton()->isHidden());
    EXPECT_FALSE(card.window.unitChange().temperatureUnitPending);
    EXPECT_TRUE(card.platform.boxes.empty());
}

TEST(Apply, WithTheUnitLeftAsItWasNothingIsConverted)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    openAndChoose(card.list("cmboWEIGHT"), pounds);
    openAndChoose(card.list("cmboTEMP"), celsius);
    card.window.setText(Field::txtOAT, "20");
    pressApply(card);
    EXPECT_EQ(weights(card.window), (std::vector<std::string>{"75600", "000", "000", "75600"}));
    EXPECT_EQ(card.text(Field::txtOAT), "20");
    EXPECT_EQ(card.lineEdit("txtweightindicator")->text(), "Lb");
    EXPECT_EQ(card.lineEdit("txtTempIndicator")->text(), "oC");
    EXPECT_TRUE(card.applyButton()->isHidden());
    EXPECT_FALSE(card.window.unitChange().weightUnitPending);
    EXPECT_FALSE(card.window.unitChange().temperatureUnitPending);
}

TEST(Apply, OnlyTheOpenedListIsConverted)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.window.setText(Field::txtOAT, "20");
    openAndChoose(card.list("cmboTEMP"), fahrenheit);
    pressApply(card);
    EXPECT_EQ(card.text(Field::txtOAT), "68");
    EXPECT_EQ(weights(card.window), (std::vector<std::string>{"75600", "000", "000", "75600"}));
    EXPECT_EQ(card.lineEdit("txtweightindicator")->text(), "Lb");
}

TEST(Apply, BothListsChangedConvertTheWeightsThenTheTemperature)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.window.setText(Field::txtOAT, "20");
    openAndChoose(card.list("cmboTEMP"), fahrenheit);
    openAndChoose(card.list("cmboWEIGHT"), kilograms);
    ChangeLog log(card, {"txtOPERWT", "txtweightindicator", "txtOAT", "txtTempIndicator"});
    pressApply(card);
    EXPECT_EQ(log.changes, (std::vector<std::string>{"txtOPERWT= 34291", "txtweightindicator=Kg",
                                                     "txtOAT=68", "txtTempIndicator=oF"}));
}

TEST(Apply, HidesTheButtonAndPutsTheFocusOnTheWeightList)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    openAndChoose(card.list("cmboTEMP"), fahrenheit);
    card.applyButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card.applyButton(), Qt::Key_Space);
    EXPECT_TRUE(card.applyButton()->isHidden());
    EXPECT_EQ(card.focusName(), "cmboWEIGHT");
}

TEST(Apply, AChangeLeftPendingAcrossResetCardConvertsTheResetValues)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.window.setText(Field::txtOPERWT, "1000");
    openAndChoose(card.list("cmboWEIGHT"), kilograms);
    card.window.resetCard();
    EXPECT_FALSE(card.applyButton()->isHidden());
    EXPECT_EQ(card.lineEdit("txtweightindicator")->text(), "Lb");
    EXPECT_EQ(card.text(Field::txtOPERWT), "75600");
    pressApply(card);
    EXPECT_EQ(card.text(Field::txtOPERWT), " 34291");
}

// Opening the list again while its change waits keeps the unit it had before the first opening.
TEST(Apply, ReopeningTheListKeepsTheUnitOfTheFirstOpening)
{
    {
        CardWindow card;
        ASSERT_TRUE(card.active);
        openAndChoose(card.list("cmboWEIGHT"), kilograms);
        openAndChoose(card.list("cmboWEIGHT"), kilograms);
        EXPECT_EQ(card.window.unitChange().savedWeightUnit, "Pounds (Lb)");
        pressApply(card);
        EXPECT_EQ(card.text(Field::txtOPERWT), " 34291");
        EXPECT_EQ(card.lineEdit("txtweightindicator")->text(), "Kg");
    }
    {
        CardWindow card;
        ASSERT_TRUE(card.active);
        openAndChoose(card.list("cmboWEIGHT"), kilograms);
        openAndChoose(card.list("cmboWEIGHT"), pounds);
        pressApply(card);
        EXPECT_EQ(weights(card.window), (std::vector<std::string>{"75600", "000", "000", "75600"}));
        EXPECT_EQ(card.lineEdit("txtweightindicator")->text(), "Lb");
    }
}

// A unit chosen while the list stays closed waits for Apply like one chosen from the open list.
TEST(Apply, AUnitChosenOnTheClosedListWaitsForApply)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    QComboBox* weight = card.list("cmboWEIGHT");
    weight->setFocus(Qt::TabFocusReason);
    QTest::keyClick(weight, Qt::Key_Down);
    ASSERT_FALSE(popupShown(weight));
    EXPECT_EQ(weight->currentIndex(), kilograms);
    EXPECT_TRUE(card.window.unitChange().weightUnitPending);
    EXPECT_EQ(card.window.unitChange().savedWeightUnit, "Pounds (Lb)");
    EXPECT_FALSE(card.applyButton()->isHidden());
    EXPECT_TRUE(card.window.applyShown());

    QComboBox* temperature = card.list("cmboTEMP");
    temperature->setFocus(Qt::TabFocusReason);
    card.window.setText(Field::txtOAT, "20");
    QTest::keyClicks(temperature, "F"); // the first letter of "Fahrenheit (oF)"
    EXPECT_EQ(temperature->currentIndex(), fahrenheit);
    EXPECT_EQ(card.window.unitChange().savedTemperatureUnit, "Celsius (oC)");

    pressApply(card);
    EXPECT_EQ(card.text(Field::txtOPERWT), " 34291");
    EXPECT_EQ(card.lineEdit("txtweightindicator")->text(), "Kg");
    EXPECT_EQ(card.text(Field::txtOAT), "68");
    EXPECT_EQ(card.lineEdit("txtTempIndicator")->text(), "oF");

    // After Apply the unit is idle again, and the next choice on the closed list starts anew.
    weight->setFocus(Qt::TabFocusReason);
    QTest::keyClick(weight, Qt::Key_Up);
    EXPECT_EQ(card.window.unitChange().savedWeightUnit, "Kilograms (Kgr)");
    pressApply(card);
    EXPECT_EQ(card.text(Field::txtOPERWT), " 75598");
}

TEST(Apply, ListsSetByCodeAtStartUpOrLaterChangeNoState)
{
    CardWindow card;
    EXPECT_TRUE(card.applyButton()->isHidden());
    card.list("cmboWEIGHT")->setCurrentIndex(kilograms);
    card.list("cmboTEMP")->setCurrentIndex(fahrenheit);
    EXPECT_TRUE(card.applyButton()->isHidden());
    EXPECT_FALSE(card.window.unitChange().weightUnitPending);
    EXPECT_FALSE(card.window.unitChange().temperatureUnitPending);
    EXPECT_EQ(card.window.unitChange().savedWeightUnit, "");
}

} // namespace
