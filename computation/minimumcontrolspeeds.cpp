// The fourth and fifth steps: the ground minimum control speeds with and without nose wheel
// steering, and the three air minimum control speeds, by temperature band and pressure
// altitude.

#include "computation/cardreadings.h"
#include "computation/chartindex.h"
#include "computation/charttable.h"
#include "computation/told.h"

#include <array>
#include <optional>
#include <string>

namespace {

// Row k holds 10 * (k - 7) degrees up to, not including, 10 * (k - 6). A temperature outside
// the twelve bands selects no row.
std::optional<int> temperatureRow(float t, IndexRange rows)
{
    return indexWithin(roundDown(double(t) / 10) + 7, rows);
}

// The pressure altitude of txtPA in whole thousands of feet, rounded down. The torque step has
// left 0 to 4000 there; the limit only keeps another text from reading outside the table.
int altitudeColumn(const ToldCard& card, IndexRange columns)
{
    return limitedIndex(roundDown(numericValue(card.text(Field::txtPA)) / 1000), columns);
}

} // namespace

void computeVMCG(ToldContext& context)
{
    ToldCard& card = context.card;
    const float t = celsiusOAT(card);
    const ChartTable<float> steering = loadChartTable(charts::GMCS_W, context.folder);
    const ChartTable<float> noSteering = loadChartTable(charts::GMCS_WO, context.folder);

    const std::optional<int> row = temperatureRow(t, steering.rows());
    if (!row) {
        // No speed belongs to such a temperature: show none rather than an earlier one.
        card.clearPicture(Field::picVMCG);
        return;
    }
    const int column = altitudeColumn(card, steering.columns());
    setResult(card, Field::picVMCG,
              plainNumberText(steering.at(*row, column)) + "/" +
                  plainNumberText(noSteering.at(*row, column)));
}

void computeVMCA(ToldContext& context)
{
    ToldCard& card = context.card;
    const float t = celsiusOAT(card);
    const ChartTable<float> inGroundEffect = loadChartTable(charts::VMCA_IGE, context.folder);
    const ChartTable<float> outOfGroundEffect = loadChartTable(charts::VMCA_OGE, context.folder);
    const ChartTable<float> twoEnginesOut = loadChartTable(charts::VMCA2_OGE, context.folder);

    struct Box
    {
        Field field;
        const ChartTable<float>& table;
    };
    const std::array<Box, 3> boxes = {{{Field::picVMCA, inGroundEffect},
                                       {Field::picVMCA_OGE, outOfGroundEffect},
                                       {Field::picVMCA2_OGE, twoEnginesOut}}};

    const std::optional<int> row = temperatureRow(t, inGroundEffect.rows());
    for (const Box& box : boxes) {
        if (!row) {
            card.clearPicture(box.field);
            continue;
        }
        const int column = altitudeColumn(card, box.table.columns());
        setResult(card, box.field,
                  printedNumberText(box.table.at(*row, column), context.numberFormat));
    }
}
