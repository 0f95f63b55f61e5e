/*
 * Runs the takeoff and landing speed steps on charts whose cells are 100 * row + column, so the
 * printed numbers reveal the selected row. Gross weight selects the row, limited to the chart's
 * range, and a weight above the normal limit also raises a notice through the sink. Both steps
 * need their chart before they show a notice, and show the notice before they write speeds. The
 * sink and the card's write log accumulate, so tests clear them before the run they want to judge.
 */
#include "computation/resources.h"
#include "stepsfixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Cells of TO_OC_SPD.txt and LAND_SPD.txt: 100 * row + column.
using SpeedsTest = StepsTest;

constexpr auto lb = WeightUnit::Pounds;
constexpr auto kg = WeightUnit::Kilograms;

constexpr const char* takeoffPounds =
    "Gross Weight exceeds normal limits. All performance values computed for 156000 lbs GRWT";
constexpr const char* takeoffKilograms =
    "Gross Weight exceeds normal limits. All performance values computed for 70760 kg GRWT";
constexpr const char* landingPounds =
    "Gross Weight exceeds normal limits. Landing performance values computed for 154000 lb GRWT";
constexpr const char* landingKilograms =
    "Gross Weight exceeds normal limits. Landing performance values computed for 69853 kg GRWT";

struct WeightCase
{
    WeightUnit unit;
    const char* grwt;
    int row;
    const char* notice; // nullptr: none
};

// In pounds the row is the weight divided by 2000 with the fraction dropped, held to 40..78:
// 155000 gives 77, and an empty weight stays at 40. The notice has its own test, above 156000 lb
// or above 70760 kg as typed. So 70760.5 kg raises it although its converted weight still selects
// row 77.
constexpr auto takeoffCases = std::to_array<WeightCase>({
    {lb, "", 40, nullptr},
    {lb, "-1E999", 40, nullptr},
    {lb, "79999.5", 40, nullptr},
    {lb, "80000", 40, nullptr},
    {lb, "81999", 40, nullptr},
    {lb, "81999.99", 40, nullptr},
    {lb, "81999.999", 41, nullptr}, // held as 82000 in single precision
    {lb, "82000", 41, nullptr},
    {lb, "155000", 77, nullptr},
    {lb, "156000", 78, nullptr},
    {lb, "156000.5", 78, takeoffPounds},
    {lb, "1E999", 78, takeoffPounds},
    {kg, "", 40, nullptr},
    {kg, "36286", 40, nullptr},
    {kg, "36287", 40, nullptr},
    {kg, "40000", 44, nullptr},
    {kg, "70000", 77, nullptr},
    {kg, "70760", 77, nullptr},
    {kg, "70760.5", 77, takeoffKilograms},
    {kg, "70761", 78, takeoffKilograms},
    {kg, "1E999", 78, takeoffKilograms},
});

std::string describe(const WeightCase& c)
{
    return std::string(c.unit == lb ? "lb " : "kg ") + c.grwt;
}

// With a null notice the sink must be empty, so an unwanted box fails too.
void expectNotice(const RecordingSink& sink, const char* notice)
{
    if (!notice) {
        EXPECT_TRUE(sink.boxes.empty());
        return;
    }
    // A fatal check leaves just this helper: it keeps boxes[0] from being read when there is no
    // box, while the caller's loop goes on to its next case.
    ASSERT_EQ(sink.boxes.size(), 1u);
    EXPECT_EQ(sink.boxes[0].text, notice);
    EXPECT_EQ(sink.boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(sink.boxes[0].title, "Notice");
}

TEST_F(SpeedsTest, TakeoffWeightSelectsRowAndNotice)
{
    for (const auto& c : takeoffCases) {
        SCOPED_TRACE(describe(c));
        sink.boxes.clear();
        card.setWeightUnit(c.unit);
        set(Field::txtGRWT, c.grwt);
        computeTakeoffSpeeds(context);
        EXPECT_EQ(card.lines(Field::picTO), std::vector<std::string>{printed(100 * c.row + 1)});
        EXPECT_EQ(card.lines(Field::picOBST), std::vector<std::string>{printed(100 * c.row + 2)});
        expectNotice(sink, c.notice);
        // The limit applies to the lookup alone; the weight the user typed stays on the card, even
        // when it is over the limit.
        EXPECT_EQ(text(Field::txtGRWT), c.grwt);
    }
}

// Rows are again 2000 lb wide but held to 46..77, with limits of 154000 lb and 69853 kg. 69853 kg
// converts to 153997 lb and selects row 76 without a notice; 69854 kg converts to 154000 lb,
// selects row 77 and raises one.
constexpr auto landingCases = std::to_array<WeightCase>({
    {lb, "", 46, nullptr},
    {lb, "-5", 46, nullptr},
    {lb, "91999", 46, nullptr},
    {lb, "92000", 46, nullptr},
    {lb, "92001", 46, nullptr},
    {lb, "94000", 47, nullptr},
    {lb, "153998", 76, nullptr},
    {lb, "153999", 76, nullptr},
    {lb, "154000", 77, nullptr},
    {lb, "154000.5", 77, landingPounds},
    {lb, "155000", 77, landingPounds},
    {lb, "160000", 77, landingPounds},
    {kg, "", 46, nullptr},
    {kg, "41729", 46, nullptr},
    {kg, "41730", 46, nullptr},
    {kg, "41731", 46, nullptr},
    {kg, "69853", 76, nullptr},
    {kg, "69853.5", 76, landingKilograms},
    {kg, "69854", 77, landingKilograms},
    {kg, "70000", 77, landingKilograms},
});

TEST_F(SpeedsTest, LandingWeightSelectsRowAndNotice)
{
    for (const auto& c : landingCases) {
        SCOPED_TRACE(describe(c));
        sink.boxes.clear();
        card.setWeightUnit(c.unit);
        set(Field::txtGRWT, c.grwt);
        computeLandingSpeeds(context);
        const int cell = 100 * c.row;
        // The approach speed is not a chart cell: it is the threshold speed plus 10, printed after
        // a blank. In row 46 the threshold cell 4601 gives 4611, and columns 3 and 5 give 4613 and
        // 4615 in the same way.
        EXPECT_EQ(text(Field::txtAPP100), blankThen(cell + 11));
        EXPECT_EQ(text(Field::txtTHR100), std::to_string(cell + 1));
        EXPECT_EQ(text(Field::txtTD100), std::to_string(cell + 2));
        EXPECT_EQ(text(Field::txtAPP50), blankThen(cell + 13));
        EXPECT_EQ(text(Field::txtTHR50), std::to_string(cell + 3));
        EXPECT_EQ(text(Field::txtTD50), std::to_string(cell + 4));
        EXPECT_EQ(text(Field::txtAPP0), blankThen(cell + 15));
        EXPECT_EQ(text(Field::txtTHR0), std::to_string(cell + 5));
        EXPECT_EQ(text(Field::txtTD0), std::to_string(cell + 6));
        expectNotice(sink, c.notice);
    }
}

// The fields go out in three groups of approach, threshold and touchdown. The overflow test below
// relies on this order when it counts completed writes.
TEST_F(SpeedsTest, LandingFieldsAreWrittenInOrder)
{
    card.writes.clear();
    computeLandingSpeeds(context);
    EXPECT_EQ(card.writes,
              (std::vector<std::string>{"txtAPP100= 4611", "txtTHR100=4601", "txtTD100=4602",
                                        "txtAPP50= 4613", "txtTHR50=4603", "txtTD50=4604",
                                        "txtAPP0= 4615", "txtTHR0=4605", "txtTD0=4606"}));
}

TEST_F(SpeedsTest, HeavyWeightShowsEachNoticeBeforeItsStepsWrites)
{
    set(Field::txtGRWT, "160000");
    std::vector<std::string> events;
    // The hook snapshots both result fields while a box is up. At the first box both are empty; at
    // the second the takeoff speed 7801 is present and the approach speed is still empty.
    sink.whileShown = [&] {
        events.push_back("box " + sink.boxes.back().text);
        events.push_back("picTO " + text(Field::picTO) + "|APP100 " + text(Field::txtAPP100));
    };
    computeTakeoffSpeeds(context);
    computeLandingSpeeds(context);
    EXPECT_EQ(events, (std::vector<std::string>{
                          std::string("box ") + takeoffPounds, "picTO |APP100 ",
                          std::string("box ") + landingPounds, "picTO  7801 |APP100 "}));
    EXPECT_EQ(text(Field::txtAPP100), blankThen(7711));
}

TEST_F(SpeedsTest, ApproachSpeedBeyondSixteenBitsOverflowsAfterTheEarlierWrites)
{
    // Threshold cells 32757 and 32758: the first still gives 32767, the second overflows.
    for (const auto& [column, written] :
         std::initializer_list<std::pair<int, int>>{{1, 0}, {3, 3}, {5, 6}}) {
        SCOPED_TRACE(column);
        const int overflowing = column;
        fixture.write("LAND_SPD.txt", chartText(charts::LAND_SPD, [&](int, int c) {
                          // 32757 + 10 is 32767, the largest signed 16-bit value, and 32758 + 10
                          // is one too many. Columns after the failing one hold a harmless 100, so
                          // they cannot cause the error themselves.
                          return c == overflowing ? 32758 : c < overflowing ? 32757 : 100;
                      }));
        card.writes.clear();
        try {
            computeLandingSpeeds(context);
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& error) {
            EXPECT_EQ(error.kind(), ResourceErrorKind::Overflow);
            EXPECT_EQ(error.path(), resourcePath("LAND_SPD.txt", fixture.folder()));
        }
        ASSERT_EQ(card.writes.size(), std::size_t(written));
        if (written > 0) {
            EXPECT_EQ(card.writes[0], "txtAPP100= 32767");
            EXPECT_EQ(card.writes[1], "txtTHR100=32757");
        }
    }
}

TEST_F(SpeedsTest, MissingChartShowsNoNoticeAndWritesNothing)
{
    set(Field::txtGRWT, "200000");
    for (auto [name, step] : {std::pair{"TO_OC_SPD.txt", &computeTakeoffSpeeds},
                              std::pair{"LAND_SPD.txt", &computeLandingSpeeds}}) {
        SCOPED_TRACE(name);
        fixture.remove(name);
        card.writes.clear();
        try {
            step(context);
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& error) {
            EXPECT_EQ(error.kind(), ResourceErrorKind::FileNotFound);
            EXPECT_EQ(error.path(), resourcePath(name, fixture.folder()));
        }
        EXPECT_TRUE(card.writes.empty());
        EXPECT_TRUE(sink.boxes.empty());
    }
}

} // namespace
