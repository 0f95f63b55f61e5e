// The sixth and seventh steps: the take-off and obstacle clearance speeds, and the approach,
// threshold and touchdown speeds of the three flap settings, by gross weight alone.

#include "computation/cardreadings.h"
#include "computation/chartindex.h"
#include "computation/charttable.h"
#include "computation/messagetexts.h"
#include "computation/resources.h"
#include "computation/told.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// The weight range of a speed chart. The limits in each unit are compared with the entered
// weight itself, before any conversion. In kilograms the notice begins above the heaviest
// limit, but the heaviest row is forced only one kilogram further on.
struct WeightLimits
{
    double lightestPounds;
    double heaviestPounds;
    double lightestKilograms;
    double heaviestKilograms;
    std::string_view poundsNotice;
    std::string_view kilogramsNotice;
};

constexpr WeightLimits takeoffLimits{80000,
                                     156000,
                                     36287,
                                     70760,
                                     messagetexts::takeoffPoundsNotice,
                                     messagetexts::takeoffKilogramsNotice};
constexpr WeightLimits landingLimits{92000,
                                     154000,
                                     41730,
                                     69853,
                                     messagetexts::landingPoundsNotice,
                                     messagetexts::landingKilogramsNotice};

// The weight in pounds at which a chart is read, held in single precision, and the notice
// that is due (empty: none).
struct WorkingWeight
{
    float pounds;
    std::string_view notice;
};

WorkingWeight workingWeight(const ToldCard& card, const WeightLimits& limits)
{
    const double g = numericValue(card.text(Field::txtGRWT));
    const float lightest = float(limits.lightestPounds);
    const float heaviest = float(limits.heaviestPounds);
    if (card.weightUnit() == WeightUnit::Pounds) {
        if (g < limits.lightestPounds)
            return {lightest, {}};
        if (g <= limits.heaviestPounds)
            return {saturatingSingle(g), {}};
        return {heaviest, limits.poundsNotice};
    }
    if (g < limits.lightestKilograms)
        return {lightest, {}};
    if (g <= limits.heaviestKilograms)
        return {saturatingSingle(std::max(poundsFromKilograms(g), limits.lightestPounds)), {}};
    if (g < limits.heaviestKilograms + 1)
        return {saturatingSingle(poundsFromKilograms(g)), limits.kilogramsNotice};
    return {heaviest, limits.kilogramsNotice};
}

void showNotice(ToldContext& context, std::string_view notice)
{
    if (!notice.empty())
        context.messages.showMessage(notice, MessageKind::Notice);
}

// Row r stands for 2000 * r lb up to, not including, 2000 * (r + 1) lb. The working weight
// already lies in the chart's range; the limit only guards the cast.
int weightRow(float pounds, IndexRange rows)
{
    return limitedIndex(roundDown(double(pounds) / 2000), rows);
}

// The approach speed of a flap setting: its threshold speed plus 10, a 16-bit whole number. A
// threshold speed too large for that overflows, as a chart number that does not fit would.
std::int16_t approachSpeed(std::int16_t threshold, const ToldContext& context)
{
    const int speed = threshold + 10;
    if (speed > std::numeric_limits<std::int16_t>::max())
        throw ResourceError(ResourceErrorKind::Overflow,
                            resourcePath(charts::LAND_SPD.fileName, context.folder));
    return static_cast<std::int16_t>(speed);
}

} // namespace

void computeTakeoffSpeeds(ToldContext& context)
{
    const ChartTable<std::int16_t> table = loadChartTable(charts::TO_OC_SPD, context.folder);
    ToldCard& card = context.card;
    const WorkingWeight weight = workingWeight(card, takeoffLimits);
    showNotice(context, weight.notice);
    const int row = weightRow(weight.pounds, table.rows());
    setResult(card, Field::picTO, printedNumberText(table.at(row, 1), context.numberFormat));
    setResult(card, Field::picOBST, printedNumberText(table.at(row, 2), context.numberFormat));
}

void computeLandingSpeeds(ToldContext& context)
{
    const ChartTable<std::int16_t> table = loadChartTable(charts::LAND_SPD, context.folder);
    ToldCard& card = context.card;
    const WorkingWeight weight = workingWeight(card, landingLimits);
    showNotice(context, weight.notice);
    const int row = weightRow(weight.pounds, table.rows());

    struct FlapSetting
    {
        Field approach;
        Field threshold;
        Field touchdown;
        int thresholdColumn;
        int touchdownColumn;
    };
    constexpr FlapSetting flapSettings[] = {
        {Field::txtAPP100, Field::txtTHR100, Field::txtTD100, 1, 2},
        {Field::txtAPP50, Field::txtTHR50, Field::txtTD50, 3, 4},
        {Field::txtAPP0, Field::txtTHR0, Field::txtTD0, 5, 6},
    };
    for (const FlapSetting& flaps : flapSettings) {
        const std::int16_t threshold = table.at(row, flaps.thresholdColumn);
        setResult(card, flaps.approach, numberText(approachSpeed(threshold, context)));
        setResult(card, flaps.threshold, plainNumberText(threshold));
        setResult(card, flaps.touchdown, plainNumberText(table.at(row, flaps.touchdownColumn)));
    }
}
