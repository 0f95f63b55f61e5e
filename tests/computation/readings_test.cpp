/*
 * Checks how the temperature and gross weight texts on a memory card become degrees Celsius and
 * pounds. Two helpers put a text and a unit on a fresh card and return the reading, so no case
 * sees another's state. The last test instead keeps one card and changes it between calls.
 */
#include "computation/cardreadings.h"
#include "tests/support/memorycard.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>

namespace {

struct Reading
{
    const char* text;
    double value;
};

float celsiusOf(const char* text, TemperatureUnit unit)
{
    MemoryCard card;
    card.setTemperatureUnit(unit);
    card.setText(Field::txtOAT, text);
    return celsiusOAT(card);
}

double poundsOf(const char* text, WeightUnit unit)
{
    MemoryCard card;
    card.setWeightUnit(unit);
    card.setText(Field::txtGRWT, text);
    return poundsGrossWeight(card);
}

TEST(CelsiusOAT, CelsiusIsTakenAsItStands)
{
    EXPECT_EQ(celsiusOf("20.7", TemperatureUnit::Celsius), 20.7f);
    // The text is nearer to 15 than single precision can tell apart, so the float is exactly 15.
    EXPECT_EQ(celsiusOf("14.999999999", TemperatureUnit::Celsius), 15.0f);
    EXPECT_EQ(celsiusOf("-5", TemperatureUnit::Celsius), -5.0f);
    EXPECT_EQ(celsiusOf("", TemperatureUnit::Celsius), 0.0f);
    EXPECT_EQ(celsiusOf("1E999", TemperatureUnit::Celsius), FLT_MAX);
}

// The result is (F - 32) * 0.56 rounded toward minus infinity: 61 gives 16.24 and so 16, while -40
// gives -40.32 and so -41. Empty text counts as 0 degrees, which gives -17.92 and so -18.
TEST(CelsiusOAT, FahrenheitTimesPointFiftySixRoundedDown)
{
    constexpr auto cases = std::to_array<Reading>({
        {"59", 15},
        {"60", 15},
        {"61", 16},
        {"58", 14},
        {"108", 42},
        {"109", 43},
        {"110", 43},
        {"32", 0},
        {"-40", -41},
        {"", -18},
        {"1E999", FLT_MAX},
        {"-1E999", -FLT_MAX},
    });
    for (const auto& c : cases)
        EXPECT_EQ(celsiusOf(c.text, TemperatureUnit::Fahrenheit), float(c.value)) << c.text;
}

// Only the kilogram path rounds: 34291 * 2.2046 is 75597.94 and becomes 75597, and -1 becomes -3,
// while 75600.9 pounds keeps its fraction.
TEST(PoundsGrossWeight, PoundsAsTheyStandKilogramsTimes22046RoundedDown)
{
    EXPECT_EQ(poundsOf("75600", WeightUnit::Pounds), 75600);
    EXPECT_EQ(poundsOf("75600.9", WeightUnit::Pounds), 75600.9);
    constexpr auto kilograms = std::to_array<Reading>({
        {"34291", 75597},
        {"36287", 79998},
        {"70760", 155997},
        {"-1", -3},
        {"1E999", DBL_MAX},
    });
    for (const auto& c : kilograms)
        EXPECT_EQ(poundsOf(c.text, WeightUnit::Kilograms), c.value) << c.text;
    EXPECT_EQ(poundsFromKilograms(34291), 75597);
}

TEST(Readings, TakeTheCardAtTheMomentOfTheCall)
{
    MemoryCard card;
    card.setText(Field::txtOAT, "59");
    EXPECT_EQ(celsiusOAT(card), 59.0f);
    // The text stays "59"; only the unit changes, so a reading stored earlier would fail here.
    card.setTemperatureUnit(TemperatureUnit::Fahrenheit);
    EXPECT_EQ(celsiusOAT(card), 15.0f);
    card.setWeightUnit(WeightUnit::Kilograms);
    card.setText(Field::txtGRWT, "34291");
    EXPECT_EQ(poundsGrossWeight(card), 75597);
}

} // namespace
