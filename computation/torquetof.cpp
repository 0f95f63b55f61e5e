// The first two steps: the predicted torque, with the pressure altitude rewritten as the whole
// thousand of feet the charts use, and the take-off factor.

#include "computation/cardreadings.h"
#include "computation/chartindex.h"
#include "computation/charttable.h"
#include "computation/told.h"

#include <string>
#include <string_view>

namespace {

// Shown in both torque boxes below the first row of the torque chart; not read from it.
constexpr std::string_view flatTorque = "19600";

void setTorque(ToldCard& card, std::string_view text)
{
    setResult(card, Field::picTRQ, text);
    setResult(card, Field::picTRQCopy, text);
}

// txtPA limited to 0..4000 ft and rounded down to a whole thousand, written back with a blank
// before it (" 0" .. " 4000"). A negative zero is taken as 0 so it never shows as "-0".
void rewritePressureAltitude(ToldCard& card)
{
    double feet = numericValue(card.text(Field::txtPA));
    if (!(feet > 0))
        feet = 0;
    else if (feet > 4000)
        feet = 4000;
    card.setText(Field::txtPA, numberText(roundDown(feet / 1000) * 1000));
}

// The pressure-altitude column of the torque and take-off factor charts: txtPA / 1000 + 1,
// a half to the even neighbour. txtPA holds a whole thousand from 0 to 4000 by now; the limit
// only keeps a card that changed it meanwhile from reading outside the table.
int altitudeColumn(const ToldCard& card, IndexRange columns)
{
    return limitedIndex(roundHalfEven(numericValue(card.text(Field::txtPA)) / 1000 + 1), columns);
}

} // namespace

void computeTorque(ToldContext& context)
{
    const ChartTable<float> table = loadChartTable(charts::torque, context.folder);
    ToldCard& card = context.card;
    const float t = celsiusOAT(card);
    const IndexRange rows = table.rows();
    if (t < rows.first)
        setTorque(card, flatTorque);
    rewritePressureAltitude(card);
    if (t >= rows.first && t <= rows.last) {
        const int row = limitedIndex(roundHalfEven(t), rows);
        setTorque(card, numberText(table.at(row, altitudeColumn(card, table.columns()))));
    } else if (!(t < rows.first)) {
        // Above the last row there is no torque to show: empty both boxes so that no torque of
        // an earlier computation stays beside this computation's results.
        card.clearPicture(Field::picTRQ);
        card.clearPicture(Field::picTRQCopy);
    }
}

void computeTOF(ToldContext& context)
{
    const ChartTable<float> table = loadChartTable(charts::TOF, context.folder);
    ToldCard& card = context.card;
    const float t = celsiusOAT(card);
    // Row k covers 2k - 40 up to 2k - 38 degrees; beyond the chart the first or last row.
    const int row = limitedIndex(roundDown(double(t) / 2) + 20, table.rows());
    const int column = altitudeColumn(card, table.columns());
    setResult(card, Field::txtTOF, oneDecimalText(table.at(row, column), context.numberFormat));
}
