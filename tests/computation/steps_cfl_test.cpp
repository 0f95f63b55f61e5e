/*
 * Runs the critical field length step against a chart whose cells encode their own row and column,
 * so the text written to the card tells which cell was picked. The takeoff factor selects the row
 * and the gross weight the column. The step then writes the length, reads it back from the card
 * and compares it with the runway length, warning through the sink if the runway is shorter. Card,
 * sink and chart folder come from the shared fixture, and loops that count boxes clear the sink
 * first.
 */
#include "computation/resources.h"
#include "stepsfixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

// The cells of UCFL.txt are 100 * row + band, band 1 for columns 110..112 up to band 7 for
// columns 138..140.
using CriticalFieldLengthTest = StepsTest;

struct FactorCase
{
    const char* tof;
    int row;
};

// The row is ten times the factor less 5, held to 1..15: 0.7 gives 2, 1.3 gives 8, and 2.3 would
// give 18 but stays at 15. Empty and negative texts fall to row 1.
constexpr auto factorCases = std::to_array<FactorCase>({
    {"0.5", 1},
    {"0.6", 1},
    {".6", 1},
    {"", 1},
    {"-3", 1},
    {"0.7", 2},
    {"1.0", 5},
    {"1.3", 8},
    {"1.9", 14},
    {"2.0", 15},
    {"2.3", 15},
    {"1E999", 15},
});

TEST_F(CriticalFieldLengthTest, TakeoffFactorOnTheCardSelectsTheRow)
{
    set(Field::txtGRWT, "75600");
    for (const auto& c : factorCases) {
        SCOPED_TRACE(c.tof);
        set(Field::txtTOF, c.tof);
        computeCFL(context);
        // The weight of 75600 lb lies below the first column edge, so the band is 1 throughout.
        EXPECT_EQ(text(Field::txtCFL), std::to_string(100 * c.row + 1));
    }
}

struct WeightCase
{
    WeightUnit unit;
    const char* grwt;
    int band;
};

constexpr auto lb = WeightUnit::Pounds;
constexpr auto kg = WeightUnit::Kilograms;

// Bands are 5000 lb wide from 113000 up, with lighter weights held to band 1 and heavier ones to
// band 7. For example, 125500 lies in 123000..127999, which is band 4.
constexpr auto weightCases = std::to_array<WeightCase>({
    {lb, "75600", 1},  {lb, "", 1},       {lb, "-1E999", 1}, {lb, "110999", 1}, {lb, "112999", 1},
    {lb, "113000", 2}, {lb, "117999", 2}, {lb, "118000", 3}, {lb, "125500", 4}, {lb, "132999", 5},
    {lb, "133000", 6}, {lb, "137999", 6}, {lb, "138000", 7}, {lb, "139999", 7}, {lb, "1E999", 7},
    {kg, "49895", 1},  {kg, "60000", 5},  {kg, "60328", 5},  {kg, "60329", 6},  {kg, "63504", 7},
});

TEST_F(CriticalFieldLengthTest, GrossWeightInPoundsSelectsTheColumn)
{
    // 60328 kg is 132999 lb and 60329 kg is 133001 lb: the band edge in kilograms.
    set(Field::txtTOF, "1.0");
    for (const auto& c : weightCases) {
        SCOPED_TRACE(std::string(c.unit == lb ? "lb " : "kg ") + c.grwt);
        card.setWeightUnit(c.unit);
        set(Field::txtGRWT, c.grwt);
        computeCFL(context);
        // Factor 1.0 fixes the row at 5, hence the 500.
        EXPECT_EQ(text(Field::txtCFL), std::to_string(500 + c.band));
    }
}

// Equal lengths do not warn: 801 against 801 is enough, 800.9 is not. An empty runway length
// counts as too short.
TEST_F(CriticalFieldLengthTest, WarnsOnlyWhenTheRunwayIsShorter)
{
    set(Field::txtTOF, "1.3");
    for (const auto& [length, warned] : std::initializer_list<std::pair<const char*, bool>>{
             {"801", false}, {"800", true}, {"", true}, {"900", false}, {"800.9", true}}) {
        SCOPED_TRACE(length);
        sink.boxes.clear();
        set(Field::txtLENGTH, length);
        computeCFL(context);
        // Factor 1.3 gives row 8 and the weight gives band 1. If this length were wrong, the
        // runway lengths around 801 would no longer test the edge.
        ASSERT_EQ(text(Field::txtCFL), "801");
        ASSERT_EQ(sink.boxes.size(), warned ? 1u : 0u);
        if (warned) {
            EXPECT_EQ(sink.boxes[0].text, "Critical Field Length exceeds available runway length. "
                                          "You should either unload some cargo or fuel or apply "
                                          "Maximum Effort performance values");
            EXPECT_EQ(sink.boxes[0].icon, MessageIcon::Warning);
            EXPECT_EQ(sink.boxes[0].title, "Warning");
        }
    }
}

// The number of open descriptors of this process that point at the file.
int openCount(const std::filesystem::path& file)
{
    // The links under /proc/self/fd hold resolved paths, so the file's path is resolved too before
    // comparing.
    const auto target = std::filesystem::weakly_canonical(file);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor can vanish between listing and reading its link. The error overload then
        // returns an empty path, which does not match, instead of throwing.
        std::error_code ignored;
        if (std::filesystem::read_symlink(entry.path(), ignored) == target)
            ++count;
    }
    return count;
}

TEST_F(CriticalFieldLengthTest, WarningShowsTheNewLengthWithTheChartStillOpen)
{
    const auto ucfl = resourcePath("UCFL.txt", fixture.folder());
    set(Field::txtCFL, "old");
    set(Field::txtTOF, "2.0");
    set(Field::txtLENGTH, "1500");
    std::string shownBehind;
    int openWhileShown = -1;
    // The hook runs while the box is up and records what a user would see behind it. Row 15 gives
    // 1501, just over the 1500 available, so the warning does appear.
    sink.whileShown = [&] {
        shownBehind = text(Field::txtCFL);
        openWhileShown = openCount(ucfl);
    };
    computeCFL(context);
    ASSERT_EQ(sink.boxes.size(), 1u);
    EXPECT_EQ(shownBehind, "1501");
    EXPECT_EQ(openWhileShown, 1);
    EXPECT_EQ(openCount(ucfl), 0);
}

TEST_F(CriticalFieldLengthTest, ReadsTheLengthItJustWroteBackFromTheCard)
{
    // A card that shows a written length differently: the comparison uses the text it holds.
    class RoundingCard : public WatchedCard
    {
    public:
        void setText(Field field, std::string_view text) override
        {
            // The step computes 501, which would fit in 4999, but the card then holds 5000, which
            // does not. A warning therefore proves that the comparison used the card's text.
            WatchedCard::setText(field, field == Field::txtCFL ? "5000" : text);
        }
    } rounding;
    ToldContext roundingContext{rounding, sink, NumberFormat{}, fixture.folder()};
    rounding.setText(Field::txtTOF, "1.0");
    rounding.setText(Field::txtLENGTH, "4999");
    computeCFL(roundingContext);
    EXPECT_EQ(sink.boxes.size(), 1u);
}

TEST_F(CriticalFieldLengthTest, MissingChartLeavesTheLengthAsItWas)
{
    fixture.remove("UCFL.txt");
    set(Field::txtCFL, "1234");
    // Drops what the setup recorded, so that only writes made by the step are counted.
    card.writes.clear();
    try {
        computeCFL(context);
        ADD_FAILURE() << "no error";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.kind(), ResourceErrorKind::FileNotFound);
        EXPECT_EQ(error.path(), resourcePath("UCFL.txt", fixture.folder()));
    }
    EXPECT_TRUE(card.writes.empty());
    EXPECT_TRUE(sink.boxes.empty());
    EXPECT_EQ(text(Field::txtCFL), "1234");
}

} // namespace
