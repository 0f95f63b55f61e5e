#include "computation/cardreadings.h"

#include "computation/numberforms.h"

#include <cfloat>
#include <cmath>

float celsiusOAT(const ToldCard& card)
{
    const double t = numericValue(card.text(Field::txtOAT));
    if (card.temperatureUnit() == TemperatureUnit::Celsius)
        return saturatingSingle(t);
    // The factor is 0.56, not 5/9: 59 and 60 degrees Fahrenheit both give 15.
    return saturatingSingle(roundDown((t - 32) * 0.56));
}

double poundsGrossWeight(const ToldCard& card)
{
    const double g = numericValue(card.text(Field::txtGRWT));
    if (card.weightUnit() == WeightUnit::Pounds)
        return g;
    return poundsFromKilograms(g);
}

// A weight near the top of the double range stays finite: the largest double, not infinity.
double poundsFromKilograms(double kilograms)
{
    const double pounds = roundDown(kilograms * 2.2046);
    if (std::isinf(pounds))
        return std::copysign(DBL_MAX, pounds);
    return pounds;
}
