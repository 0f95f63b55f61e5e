/*
 * Runs the two minimum control speed steps on charts whose cells encode row, column and chart, so
 * each box shows which cell it came from. Temperature selects the row and pressure altitude the
 * column, both counted by the cell values. The altitude is read from the card, where the torque
 * step may already have rounded and limited it, so running that step first can change the column.
 * A temperature outside the chart empties the boxes, whereas a missing chart leaves the failing
 * step's boxes alone.
 */
#include "computation/resources.h"
#include "stepsfixture.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Cells: GMCS_W.txt 100 * row + column, GMCS_WO.txt the same + 0.5, VMCA_IGE.txt,
// VMCA_OGE.txt and VMCA2_OGE.txt the same + 10000, 20000 and 30000.
using MinimumControlSpeedTest = StepsTest;

constexpr auto C = TemperatureUnit::Celsius;
constexpr auto F = TemperatureUnit::Fahrenheit;

// Derives all four boxes from one cell. Row 9, column 6 gives "906/906.5" for the ground speeds
// and 10906, 20906 and 30906 for the others. Comparing whole line lists also catches a box that
// was not cleared before printing.
void expectSpeeds(const MemoryCard& card, int row, int column)
{
    const int cell = 100 * row + column;
    EXPECT_EQ(card.lines(Field::picVMCG),
              std::vector<std::string>{std::to_string(cell) + "/" + std::to_string(cell) + ".5"});
    EXPECT_EQ(card.lines(Field::picVMCA), std::vector<std::string>{printed(10000 + cell)});
    EXPECT_EQ(card.lines(Field::picVMCA_OGE), std::vector<std::string>{printed(20000 + cell)});
    EXPECT_EQ(card.lines(Field::picVMCA2_OGE), std::vector<std::string>{printed(30000 + cell)});
}

struct RowCase
{
    TemperatureUnit unit;
    const char* oat;
    int row;
};

// Rows are bands of ten degrees Celsius, rounded downward: row = floor(t / 10) + 7, so -0.5 falls
// in row 6 and 10 in row 8. Fahrenheit is converted and rounded down first: -40 becomes -41 and
// lands in row 2, while -39 becomes -40 and lands in row 3.
constexpr auto rowCases = std::to_array<RowCase>({
    {C, "9.9", 7},
    {C, "10", 8},
    {C, "-0.5", 6},
    {C, "", 7},
    {C, "-40", 3},
    {C, "43", 11},
    {C, "39.999999999", 11}, // held as 40
    {C, "-60", 1},
    {C, "59.9", 12},
    {F, "-40", 2},
    {F, "-39", 3},
    {F, "110", 11},
    {F, "", 5},
});

TEST_F(MinimumControlSpeedTest, TemperatureBandSelectsTheRow)
{
    for (const auto& c : rowCases) {
        SCOPED_TRACE(std::string(c.unit == C ? "C " : "F ") + c.oat);
        card.setTemperatureUnit(c.unit);
        set(Field::txtOAT, c.oat);
        set(Field::txtPA, " 0");
        computeVMCG(context);
        computeVMCA(context);
        expectSpeeds(card, c.row, 0);
    }
}

// Torque runs first and rewrites the altitude in whole thousands from 0 to 4000. So 2500 becomes
// 2000 and selects column 2, and 9000 becomes 4000 and selects column 4, even though these charts
// go further.
TEST_F(MinimumControlSpeedTest, ColumnIsTheAltitudeTheTorqueStepWrote)
{
    set(Field::txtOAT, "25");
    for (const auto& [typed, column] : std::initializer_list<std::pair<const char*, int>>{
             {"", 0}, {"-100", 0}, {"999", 0}, {"2500", 2}, {"4000", 4}, {"9000", 4}}) {
        SCOPED_TRACE(typed);
        set(Field::txtPA, typed);
        computeTorque(context);
        computeVMCG(context);
        computeVMCA(context);
        expectSpeeds(card, 9, column);
    }
}

// Without the torque step the typed 9000 reaches the charts unchanged and is held to their last
// column, 6.
TEST_F(MinimumControlSpeedTest, AltitudeBeyondTheChartIsLimitedWhenRunAlone)
{
    set(Field::txtOAT, "25");
    set(Field::txtPA, "9000");
    computeVMCG(context);
    computeVMCA(context);
    expectSpeeds(card, 9, 6);
}

// The accepted range runs from -60 up to, but not including, 60. Fahrenheit 140 converts to 60.48,
// rounds down to 60 and is therefore already outside.
TEST_F(MinimumControlSpeedTest, TemperatureOutsideEveryBandEmptiesTheBoxes)
{
    for (const auto& [unit, oat] : std::initializer_list<std::pair<TemperatureUnit, const char*>>{
             {C, "-60.1"}, {C, "60"}, {C, "1E999"}, {C, "-1E999"}, {F, "140"}, {F, "-80"}}) {
        SCOPED_TRACE(oat);
        // A valid run fills the boxes first; otherwise empty boxes afterwards would prove nothing.
        card.setTemperatureUnit(C);
        set(Field::txtOAT, "25");
        computeVMCG(context);
        computeVMCA(context);
        ASSERT_EQ(text(Field::picVMCA), printed(10900));

        card.setTemperatureUnit(unit);
        set(Field::txtOAT, oat);
        computeVMCG(context);
        computeVMCA(context);
        for (Field box : {Field::picVMCG, Field::picVMCA, Field::picVMCA_OGE, Field::picVMCA2_OGE})
            EXPECT_TRUE(card.lines(box).empty()) << fieldName(box);
    }
}

TEST_F(MinimumControlSpeedTest, TemperatureIsReadBeforeAnyChartIsOpened)
{
    // The charts appear only when the step reads txtOAT: a step that opened a chart first
    // would not find it.
    for (auto* step : {&computeVMCG, &computeVMCA}) {
        for (auto name :
             {"GMCS_W.txt", "GMCS_WO.txt", "VMCA_IGE.txt", "VMCA_OGE.txt", "VMCA2_OGE.txt"})
            fixture.remove(name);
        card.onRead = [&] { writeAllEncodedCharts(fixture); };
        set(Field::txtOAT, "25");
        set(Field::txtPA, " 0");
        EXPECT_NO_THROW(step(context));
        // Removes the hook so that later card reads, including those of the next pass, do not
        // recreate charts unasked.
        card.onRead = nullptr;
    }
    expectSpeeds(card, 9, 0);
}

TEST_F(MinimumControlSpeedTest, MissingChartLeavesThatStepsBoxesAsTheyWere)
{
    set(Field::txtOAT, "25");
    set(Field::txtPA, " 0");
    computeVMCG(context);
    computeVMCA(context);

    set(Field::txtOAT, "35");
    // Each of the three charts goes missing in turn. Because none of the boxes changes even when
    // the last one is absent, the step must have all its values before it writes any.
    for (auto name : {"VMCA_IGE.txt", "VMCA_OGE.txt", "VMCA2_OGE.txt"}) {
        SCOPED_TRACE(name);
        fixture.remove(name);
        computeVMCG(context);
        try {
            computeVMCA(context);
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& error) {
            EXPECT_EQ(error.kind(), ResourceErrorKind::FileNotFound);
            EXPECT_EQ(error.path(), resourcePath(name, fixture.folder()));
        }
        // The ground step ran at 35 degrees and moved to row 10, while the air boxes still show
        // row 9 from the run at 25 degrees.
        EXPECT_EQ(text(Field::picVMCG), "1000/1000.5");
        EXPECT_EQ(text(Field::picVMCA), printed(10900));
        EXPECT_EQ(text(Field::picVMCA_OGE), printed(20900));
        EXPECT_EQ(text(Field::picVMCA2_OGE), printed(30900));
        // Restores the removed chart, so the next pass lacks just its own.
        writeAllEncodedCharts(fixture);
    }

    fixture.remove("GMCS_WO.txt");
    set(Field::txtOAT, "5");
    EXPECT_THROW(computeVMCG(context), ResourceError);
    EXPECT_EQ(text(Field::picVMCG), "1000/1000.5");
}

// A cell of 98.5 keeps its decimal, and a whole cell prints without one: 105, not 105.0.
TEST_F(MinimumControlSpeedTest, ShowsTheDecimalsACellHolds)
{
    fixture.write("GMCS_W.txt", chartText(charts::GMCS_W, [](int, int) { return 98.5; }));
    fixture.write("GMCS_WO.txt", chartText(charts::GMCS_WO, [](int, int) { return 105; }));
    computeVMCG(context);
    EXPECT_EQ(text(Field::picVMCG), "98.5/105");
}

} // namespace
