#include "computation/grossweight.h"

#include "computation/numberforms.h"
#include "computation/toldcard.h"

void updateGrossWeight(ToldCard& card)
{
    const double fuel = numericValue(card.text(Field::txtFUELWT));
    const double cargo = numericValue(card.text(Field::txtCARGOWT));
    const double operating = numericValue(card.text(Field::txtOPERWT));
    // Each weight is finite, so the sum is finite or infinite, never NaN.
    const float sum = saturatingSingle((operating + fuel) + cargo);
    card.setText(Field::txtGRWT, plainNumberText(sum));
}
