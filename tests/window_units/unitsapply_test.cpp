#include "cardfixture.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>

#include <array>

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

void setWeights(FrmBack& window, const char* operating, const char* fuel, const char* cargo)
{
    window.setText(Field::txtOPERWT, operating);
    window.setText(Field::txtFUELWT, fuel);
    window.setText(Field::txtCARGOWT, cargo);
}

std::vector<std::string> weights(const CardWindow& card)
{
    return {card.text(Field::txtOPERWT), card.text(Field::txtFUELWT), card.text(Field::txtCARGOWT),
            card.text(Field::txtGRWT)};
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

struct WeightRow
{
    int to;
    std::array<const char*, 3> entered;
    std::array<const char*, 4> converted; // operating, fuel, cargo, gross
};

constexpr std::array<WeightRow, 10> weightRows = {{
    {kilograms, {"75600", "000", "000"}, {" 34291", " 0", " 0", "34291"}},
    {pounds, {" 34291", " 0", " 0"}, {" 75598", " 0", " 0", "75598"}},
    {kilograms, {"80000", "", ""}, {" 36287", " 0", " 0", "36287"}},
    {pounds, {" 36287", "", ""}, {" 79999", " 0", " 0", "79999"}},
    {kilograms, {"156000", "", ""}, {" 70760", " 0", " 0", "70760"}},
    {pounds, {" 70760", "", ""}, {" 155999", " 0", " 0", "155999"}},
    // The sum of the converted parts, not the converted sum (34019).
    {kilograms, {"60000", "10000", "5000"}, {" 27215", " 4535", " 2267", "34017"}},
    {kilograms, {"1000.5", "-100", "abc"}, {" 453", "-46", " 0", "407"}},
    // Beyond the double range the largest double stands; the sum saturates in single precision.
    {pounds,
     {"1.7E308", "-1.7E308", "0"},
     {" 1.79769313486232E+308", "-1.79769313486232E+308", " 0", "0"}},
    {pounds,
     {"1E308", "1E308", "0"},
     {" 1.79769313486232E+308", " 1.79769313486232E+308", " 0", "3.402823E+38"}},
}};

TEST(ApplyWeights, ConvertsEachWeightRoundedDownAndSumsTheConvertedParts)
{
    for (const WeightRow& row : weightRows) {
        SCOPED_TRACE(row.entered[0]);
        CardWindow card;
        ASSERT_TRUE(card.active);
        QComboBox* list = card.list("cmboWEIGHT");
        list->setCurrentIndex(1 - row.to); // the values stand in the other unit
        setWeights(card.window, row.entered[0], row.entered[1], row.entered[2]);
        openAndChoose(list, row.to);
        pressApply(card);
        EXPECT_EQ(weights(card),
                  (std::vector<std::string>(row.converted.begin(), row.converted.end())));
        EXPECT_EQ(card.lineEdit("txtweightindicator")->text(), row.to == kilograms ? "Kg" : "Lb");
        EXPECT_TRUE(card.applyButton()->isHidden());
        EXPECT_FALSE(card.window.unitChange().weightUnitPending);
    }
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

struct TemperatureRow
{
    int to;
    const char* entered;
    const char* converted;
};

constexpr std::array<TemperatureRow, 14> temperatureRows = {{
    {fahrenheit, "20", "68"},
    {celsius, "68", "20"},
    {fahrenheit, "-40", "-40"},
    {celsius, "-40", "-41"},
    {fahrenheit, "43", "109"},
    {celsius, "110", "43"},
    {celsius, "109", "43"},
    {celsius, "59", "15"},
    {celsius, "60", "15"},
    // (7 - 32) x 0.56 lies just below -14 in double precision.
    {celsius, "7", "-15"},
    {fahrenheit, "", "32"},
    {celsius, "", "-18"},
    {fahrenheit, "20.9", "69"},
    {fahrenheit, "1E308", "1.79769313486232E+308"},
}};

TEST(ApplyTemperature, ConvertsTheTemperatureRoundedDown)
{
    for (const TemperatureRow& row : temperatureRows) {
        SCOPED_TRACE(row.entered);
        CardWindow card;
        ASSERT_TRUE(card.active);
        QComboBox* list = card.list("cmboTEMP");
        list->setCurrentIndex(1 - row.to);
        card.window.setText(Field::txtOAT, row.entered);
        openAndChoose(list, row.to);
        pressApply(card);
        EXPECT_EQ(card.text(Field::txtOAT), row.converted);
        EXPECT_EQ(card.lineEdit("txtTempIndicator")->text(), row.to == fahrenheit ? "oF" : "oC");
        // Nothing examines the converted value until the field is left.
        EXPECT_TRUE(card.platform.boxes.empty());
    }
}

TEST(Apply, WithTheUnitLeftAsItWasNothingIsConverted)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    openAndChoose(card.list("cmboWEIGHT"), pounds);
    openAndChoose(card.list("cmboTEMP"), celsius);
    card.window.setText(Field::txtOAT, "20");
    pressApply(card);
    EXPECT_EQ(weights(card), (std::vector<std::string>{"75600", "000", "000", "75600"}));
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
    EXPECT_EQ(weights(card), (std::vector<std::string>{"75600", "000", "000", "75600"}));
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
        EXPECT_EQ(weights(card), (std::vector<std::string>{"75600", "000", "000", "75600"}));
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
