/*
 * Takes a card and a UnitChangeState through the two steps of a unit change. markPending keeps the
 * text a list showed before it moved; applyUnits then converts the fields whose pending list now
 * shows another unit, and clears the pending flags. The old text therefore has to be marked before
 * the new unit is set, which the two change helpers take care of. Several tests compare the card's
 * ordered list of writes, so the order of conversion counts as well as the values.
 */
#include "computation/unitchange.h"
#include "tests/support/cardweights.h"
#include "tests/support/memorycard.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr auto pounds = WeightUnit::Pounds, kilograms = WeightUnit::Kilograms;
constexpr auto celsius = TemperatureUnit::Celsius, fahrenheit = TemperatureUnit::Fahrenheit;

// The list texts, by unit.
constexpr std::array<const char*, 2> weightItems = {"Pounds (Lb)", "Kilograms (Kgr)"};
constexpr std::array<const char*, 2> temperatureItems = {"Celsius (oC)", "Fahrenheit (oF)"};

// The card after its weight list was opened on the other unit and then set to this one.
void changeWeightUnit(MemoryCard& card, UnitChangeState& state, WeightUnit to)
{
    // The index picks the other unit's text, so it relies on the two enumerators having the values
    // 0 and 1 in the order of weightItems: changing to kilograms saves "Pounds (Lb)".
    markPending(state, UnitList::Weight, weightItems[1 - std::size_t(to)]);
    card.setWeightUnit(to);
}

// Leaves the state pending and the card on the new unit, the situation applyUnits expects. Only
// the list moves here; the number in txtOAT is still in the old unit.
void changeTemperatureUnit(MemoryCard& card, UnitChangeState& state, TemperatureUnit to)
{
    markPending(state, UnitList::Temperature, temperatureItems[1 - std::size_t(to)]);
    card.setTemperatureUnit(to);
}

TEST(UnitChange, TheFirstChangeBeforeApplySavesTheUnitTheListHadBefore)
{
    UnitChangeState state;
    markPending(state, UnitList::Weight, "Pounds (Lb)");
    EXPECT_TRUE(state.weightUnitPending);
    EXPECT_EQ(state.savedWeightUnit, "Pounds (Lb)");
    EXPECT_FALSE(state.temperatureUnitPending);
    EXPECT_EQ(state.savedTemperatureUnit, "");

    // The amounts are still in pounds at this point. If the second call replaced the saved text,
    // going back to pounds would look like a change from kilograms and convert them wrongly.
    markPending(state, UnitList::Weight, "Kilograms (Kgr)");
    EXPECT_EQ(state.savedWeightUnit, "Pounds (Lb)");

    // The two lists have separate flags and saved texts, so a pending weight change does not keep
    // the temperature unit from being saved.
    markPending(state, UnitList::Temperature, "Celsius (oC)");
    EXPECT_TRUE(state.temperatureUnitPending);
    EXPECT_EQ(state.savedTemperatureUnit, "Celsius (oC)");
}

struct WeightRow
{
    WeightUnit to;
    std::array<const char*, 3> entered;
    std::array<const char*, 4> converted; // operating, fuel, cargo, gross
};

// Rounding goes down, not toward zero: -100 becomes -46. A round trip can thus lose weight, as
// 75600 gives 34291 and that gives 75598. Converted weights carry a leading blank in place of a
// minus sign, the gross weight does not, and the blank does no harm when the text is read again.
// In the first saturating row the two opposite weights cancel to 0.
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
        MemoryCard card;
        UnitChangeState state;
        setWeights(card, row.entered[0], row.entered[1], row.entered[2]);
        changeWeightUnit(card, state, row.to);
        applyUnits(card, state, card);
        EXPECT_EQ(weights(card),
                  (std::vector<std::string>(row.converted.begin(), row.converted.end())));
        EXPECT_EQ(card.weightIndicator, row.to == kilograms ? "Kg" : "Lb");
        EXPECT_FALSE(state.weightUnitPending);
    }
}

// Each weight is read just before it is written; the sum and the indicator follow.
TEST(ApplyWeights, WritesOneWeightAfterTheOtherThenTheSumAndTheIndicator)
{
    MemoryCard card;
    UnitChangeState state;
    setWeights(card, "60000", "10000", "5000");
    changeWeightUnit(card, state, kilograms);
    // Leaves just the writes of applyUnits. The sum has to come after all three weights because it
    // adds their converted values: 27215 + 4535 + 2267 = 34017.
    card.writes.clear();
    applyUnits(card, state, card);
    EXPECT_EQ(card.writes,
              (std::vector<std::string>{"txtOPERWT= 27215", "txtFUELWT= 4535", "txtCARGOWT= 2267",
                                        "txtGRWT=34017", "txtweightindicator=Kg"}));
}

struct TemperatureRow
{
    TemperatureUnit to;
    const char* entered;
    const char* converted;
};

// The factor 0.56 is not exactly 5/9, so the two directions are not inverses: -40 stays -40 in
// Fahrenheit, but back in Celsius it is -72 x 0.56 = -40.32, rounded down to -41.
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
        MemoryCard card;
        UnitChangeState state;
        card.setText(Field::txtOAT, row.entered);
        changeTemperatureUnit(card, state, row.to);
        card.writes.clear();
        applyUnits(card, state, card);
        EXPECT_EQ(card.writes,
                  (std::vector<std::string>{std::string("txtOAT=") + row.converted,
                                            std::string("txtTempIndicator=") +
                                                (row.to == fahrenheit ? "oF" : "oC")}));
        EXPECT_FALSE(state.temperatureUnitPending);
    }
}

// The card's units are never set here, so its lists stand on the very texts that were saved. Apply
// then writes nothing, yet it still clears both flags, so the next change saves its unit afresh.
TEST(Apply, AListBackOnItsSavedUnitConvertsNothing)
{
    MemoryCard card;
    UnitChangeState state;
    markPending(state, UnitList::Weight, "Pounds (Lb)");
    markPending(state, UnitList::Temperature, "Celsius (oC)");
    card.setText(Field::txtOAT, "20");
    card.writes.clear();
    applyUnits(card, state, card);
    EXPECT_TRUE(card.writes.empty());
    EXPECT_EQ(card.weightIndicator, "Lb");
    EXPECT_EQ(card.temperatureIndicator, "oC");
    EXPECT_FALSE(state.weightUnitPending);
    EXPECT_FALSE(state.temperatureUnitPending);
}

// A unit selected without a pending change (chosen by code, or Apply already pressed) is not
// converted, even though its list shows another unit than the saved one.
TEST(Apply, OnlyAPendingUnitIsConverted)
{
    MemoryCard card;
    UnitChangeState state;
    card.setWeightUnit(kilograms);
    card.setText(Field::txtOAT, "20");
    changeTemperatureUnit(card, state, fahrenheit);
    card.writes.clear();
    applyUnits(card, state, card);
    EXPECT_EQ(card.writes, (std::vector<std::string>{"txtOAT=68", "txtTempIndicator=oF"}));

    // The first Apply cleared the flag. Were it still set, 68 would be taken for Celsius again and
    // become 154.
    card.writes.clear();
    applyUnits(card, state, card);
    EXPECT_TRUE(card.writes.empty());
}

// The temperature is changed first but the weights are still written first: the order belongs to
// applyUnits, not to the order of the changes. No weights are entered, so the expected ones depend
// on what a new MemoryCard holds.
TEST(Apply, BothUnitsChangedConvertTheWeightsThenTheTemperature)
{
    MemoryCard card;
    UnitChangeState state;
    card.setText(Field::txtOAT, "20");
    changeTemperatureUnit(card, state, fahrenheit);
    changeWeightUnit(card, state, kilograms);
    card.writes.clear();
    applyUnits(card, state, card);
    EXPECT_EQ(card.writes, (std::vector<std::string>{
                               "txtOPERWT= 34291", "txtFUELWT= 0", "txtCARGOWT= 0", "txtGRWT=34291",
                               "txtweightindicator=Kg", "txtOAT=68", "txtTempIndicator=oF"}));
}

} // namespace
