/*
 * Runs the torque and takeoff factor steps on charts with encoded cells, so each result names the
 * row and column it came from. The torque step rounds the typed pressure altitude down to whole
 * thousands, limits it and writes it back to the card, where the takeoff factor step picks it up
 * for its column. In cool air a fixed torque replaces the chart lookup, and this changes the order
 * of the writes. Unless a test states otherwise, it sets temperature and altitude through the
 * shared fixture card before running a step.
 */
#include "computation/resources.h"
#include "stepsfixture.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using TorqueTest = StepsTest;

// The pressure altitude as typed, what the torque step writes back, and the torque cell it
// selects at 20 degrees (row 20, column = thousands + 1).
struct AltitudeCase
{
    const char* typed;
    const char* written;
    const char* torque;
};

// The altitude is cut down to whole thousands and held to 0..4000, then written with a leading
// blank: 2999 becomes " 2000" and selects column 3, cell 2003. Text that is not a number counts as
// 0, and exponents are understood, so "1e3" is 1000.
constexpr auto altitudeCases = std::to_array<AltitudeCase>({
    {" ", " 0", " 2001"},
    {"", " 0", " 2001"},
    {"2999", " 2000", " 2003"},
    {"3000", " 3000", " 2004"},
    {" 3000", " 3000", " 2004"},
    {"-500", " 0", " 2001"},
    {"-0", " 0", " 2001"},
    {"4500", " 4000", " 2005"},
    {"4000.5", " 4000", " 2005"},
    {"abc", " 0", " 2001"},
    {"1e3", " 1000", " 2002"},
    {"1E999", " 4000", " 2005"},
    {"-1E999", " 0", " 2001"},
});

TEST_F(TorqueTest, RewritesPressureAltitudeAndUsesItsColumn)
{
    for (const auto& c : altitudeCases) {
        SCOPED_TRACE(c.typed);
        set(Field::txtOAT, "20");
        set(Field::txtPA, c.typed);
        computeTorque(context);
        EXPECT_EQ(text(Field::txtPA), c.written);
        EXPECT_EQ(card.lines(Field::picTRQ), std::vector<std::string>{c.torque});
        EXPECT_EQ(card.lines(Field::picTRQCopy), std::vector<std::string>{c.torque});
    }
}

struct TemperatureCase
{
    TemperatureUnit unit;
    const char* oat;
    const char* torque; // at pressure altitude 0, column 1
};

constexpr auto C = TemperatureUnit::Celsius;
constexpr auto F = TemperatureUnit::Fahrenheit;

// Below 15 degrees the torque is 19600 whatever the row would be. From 15 up, the temperature is
// rounded to the nearest whole row with halves going to the even one: 15.5 and 16.5 both give 16,
// and 42.5 gives 42. Fahrenheit 58 converts to 14 and stays flat, while 59 converts to 15 and uses
// the chart.
constexpr auto torqueTemperatureCases = std::to_array<TemperatureCase>({
    {C, "14.9", "19600"},
    {C, "", "19600"},
    {C, "-40", "19600"},
    {C, "15", " 1501"},
    {C, "14.999999999", " 1501"}, // held as 15 in single precision
    {C, "15.4", " 1501"},
    {C, "15.5", " 1601"},
    {C, "16.5", " 1601"},
    {C, "42.5", " 4201"},
    {C, "42.6", " 4301"},
    {C, "43", " 4301"},
    {F, "58", "19600"},
    {F, "59", " 1501"},
    {F, "60", " 1501"},
    {F, "61", " 1601"},
    {F, "110", " 4301"},
    {F, "", "19600"},
});

TEST_F(TorqueTest, TemperatureSelectsRowOrFlatTorque)
{
    for (const auto& c : torqueTemperatureCases) {
        SCOPED_TRACE(std::string(c.unit == C ? "C " : "F ") + c.oat);
        card.setTemperatureUnit(c.unit);
        set(Field::txtOAT, c.oat);
        computeTorque(context);
        EXPECT_EQ(card.lines(Field::picTRQ), std::vector<std::string>{c.torque});
        EXPECT_EQ(text(Field::picTRQCopy), c.torque);
    }
}

// The log shows both paths clearing each box before printing, so it ends with a single line. The
// altitude is written back on the flat path too, although no column is needed there.
TEST_F(TorqueTest, FlatTorqueIsWrittenBeforeTheAltitudeAndLookupAfterIt)
{
    set(Field::txtOAT, "10");
    card.writes.clear();
    computeTorque(context);
    EXPECT_EQ(card.writes,
              (std::vector<std::string>{"picTRQ clear", "picTRQ+19600", "picTRQCopy clear",
                                        "picTRQCopy+19600", "txtPA= 0"}));

    set(Field::txtOAT, "30");
    card.writes.clear();
    computeTorque(context);
    EXPECT_EQ(card.writes, (std::vector<std::string>{"txtPA= 0", "picTRQ clear", "picTRQ+ 3001",
                                                     "picTRQCopy clear", "picTRQCopy+ 3001"}));
}

// The limit is tested before rounding: 43.1 would round to row 43, which exists, yet it empties
// the boxes. Fahrenheit 111 converts to 44 and is outside as well.
TEST_F(TorqueTest, AboveTheLastRowEmptiesBothTorqueBoxes)
{
    for (const auto& [unit, oat] : std::initializer_list<std::pair<TemperatureUnit, const char*>>{
             {C, "43.1"}, {C, "1E999"}, {F, "111"}}) {
        SCOPED_TRACE(oat);
        // A valid run first puts 3001 in the boxes, so the later check sees them being emptied
        // rather than never filled.
        card.setTemperatureUnit(C);
        set(Field::txtOAT, "30");
        set(Field::txtPA, " 0");
        computeTorque(context);
        ASSERT_EQ(text(Field::picTRQ), " 3001");

        card.setTemperatureUnit(unit);
        set(Field::txtOAT, oat);
        set(Field::txtPA, "2500");
        computeTorque(context);
        EXPECT_TRUE(card.lines(Field::picTRQ).empty());
        EXPECT_TRUE(card.lines(Field::picTRQCopy).empty());
        // The altitude is still rounded and written back when there is no torque to show.
        EXPECT_EQ(text(Field::txtPA), " 2000");
    }
}

TEST_F(TorqueTest, UnreadableChartLeavesTheCardUntouched)
{
    // One record short, then a last record one item short.
    const std::string full = chartText(charts::torque, [](int r, int c) { return 100 * r + c; });
    // Cutting at the last row label drops the whole final record; cutting at the last comma drops
    // just its final item.
    const std::string shortFile = full.substr(0, full.rfind("row 43"));
    const std::string shortRecord = full.substr(0, full.rfind(','));
    for (const auto& [contents, kind] :
         std::initializer_list<std::pair<std::string, ResourceErrorKind>>{
             {std::string(), ResourceErrorKind::FileNotFound},
             {shortFile, ResourceErrorKind::PastEndOfFile},
             {shortRecord, ResourceErrorKind::PastEndOfFile}}) {
        if (contents.empty())
            fixture.remove("torque.txt");
        else
            fixture.write("torque.txt", contents);
        set(Field::txtPA, "2500");
        set(Field::txtOAT, "20");
        card.writes.clear();
        try {
            computeTorque(context);
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& error) {
            EXPECT_EQ(error.kind(), kind);
            EXPECT_EQ(error.path(), resourcePath("torque.txt", fixture.folder()));
        }
        EXPECT_TRUE(card.writes.empty());
        EXPECT_EQ(text(Field::txtPA), "2500");
    }
}

using TakeoffFactorTest = StepsTest;

struct FactorRowCase
{
    TemperatureUnit unit;
    const char* oat;
    int row;
};

// Rows are two degrees wide and rounded downward: row = floor(t / 2) + 20, held to 0..39. So -39
// gives 0, -1 gives 19 and 20.7 gives 30, while 41 would give 40 and is held to 39. Empty
// Fahrenheit text converts to -18 and gives row 11.
constexpr auto factorRowCases = std::to_array<FactorRowCase>({
    {C, "-40", 0},
    {C, "-39", 0},
    {C, "-38", 1},
    {C, "-41", 0},
    {C, "-1E999", 0},
    {C, "-1", 19},
    {C, "-0.5", 19},
    {C, "0", 20},
    {C, "", 20},
    {C, "20.7", 30},
    {C, "37.9", 38},
    {C, "38", 39},
    {C, "41", 39},
    {C, "1E999", 39},
    {F, "", 11},
    {F, "-40", 0},
    {F, "110", 39},
});

TEST_F(TakeoffFactorTest, TemperatureSelectsRowLimitedToTheChart)
{
    for (const auto& c : factorRowCases) {
        SCOPED_TRACE(std::string(c.unit == C ? "C " : "F ") + c.oat);
        card.setTemperatureUnit(c.unit);
        set(Field::txtOAT, c.oat);
        set(Field::txtPA, " 0");
        computeTOF(context);
        EXPECT_EQ(text(Field::txtTOF), std::to_string(100 * c.row + 1) + ".0");
    }
}

// At 0 degrees the row is 20. Typed 4999 is first written back as 4000, so it selects column 5 and
// the factor reads 2005.0.
TEST_F(TakeoffFactorTest, ColumnComesFromTheAltitudeTheTorqueStepWrote)
{
    set(Field::txtOAT, "0");
    for (const auto& [typed, column] :
         std::initializer_list<std::pair<const char*, int>>{{"2500", 3}, {"4999", 5}, {" ", 1}}) {
        SCOPED_TRACE(typed);
        set(Field::txtPA, typed);
        computeTorque(context);
        computeTOF(context);
        EXPECT_EQ(text(Field::txtTOF), std::to_string(2000 + column) + ".0");
    }
}

// The factor is printed with exactly one decimal, a half going up: 1.25 becomes 1.3. The leading
// zero follows the number format in the context, so the same cell of 0.6 appears as "0.6" or ".6".
TEST_F(TakeoffFactorTest, WritesOneDecimalInTheUsersFormat)
{
    for (const auto& [cell, leadingZero, expected] :
         std::initializer_list<std::tuple<const char*, bool, const char*>>{{"1.2", true, "1.2"},
                                                                           {"2", true, "2.0"},
                                                                           {"0.6", true, "0.6"},
                                                                           {"0.6", false, ".6"},
                                                                           {"1.25", true, "1.3"}}) {
        SCOPED_TRACE(cell);
        // The chart is filled with a single value, so the result does not depend on which cell is
        // selected.
        fixture.write("TOF.txt", chartText(charts::TOF,
                                           [value = std::stod(cell)](int, int) { return value; }));
        context.numberFormat.leadingZero = leadingZero;
        computeTOF(context);
        EXPECT_EQ(text(Field::txtTOF), expected);
    }
}

} // namespace
