// The third step: the critical field length by the take-off factor on the card and the gross
// weight, with a warning when the runway is shorter.

#include "computation/cardreadings.h"
#include "computation/chartindex.h"
#include "computation/charttable.h"
#include "computation/itemreader.h"
#include "computation/messagetexts.h"
#include "computation/resources.h"
#include "computation/told.h"

namespace {

// The take-off factor of txtTOF held as a single-precision number and limited to the rows of
// the chart, 0.6 to 2.0 (the bounds are the single-precision numbers nearest to them, so a
// factor read from "0.6" equals the bound).
float limitedFactor(const ToldCard& card)
{
    const float factor = saturatingSingle(numericValue(card.text(Field::txtTOF)));
    if (!(factor >= 0.6f))
        return 0.6f;
    if (factor > 2.0f)
        return 2.0f;
    return factor;
}

} // namespace

void computeCFL(ToldContext& context)
{
    // The chart file stays open through the warning box and is closed as the last action.
    ItemReader reader(chartFilePath(charts::UCFL, context.folder));
    const ChartTable<float> table = loadChartTable(charts::UCFL, reader);
    ToldCard& card = context.card;

    const float factor = limitedFactor(card);
    const int column = limitedIndex(roundDown(poundsGrossWeight(card) / 1000), table.columns());
    // Row r is the factor (r + 5) / 10; the product is formed from the single-precision factor.
    const int row = limitedIndex(roundHalfEven(double(factor) * 10 - 5), table.rows());
    setResult(card, Field::txtCFL, plainNumberText(table.at(row, column)));

    const double length = numericValue(card.text(Field::txtLENGTH));
    const double criticalLength = numericValue(card.text(Field::txtCFL));
    if (length < criticalLength)
        context.messages.showMessage(messagetexts::runwayTooShort, MessageKind::Warning);
    reader.close();
}
