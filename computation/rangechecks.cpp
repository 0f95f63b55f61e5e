/*
 * Compares a field's number with inclusive bounds: an OAT of 100 passes in Fahrenheit (up to 110)
 * but fails in Celsius (up to 43).
 */
#include "computation/rangechecks.h"

#include "computation/numberforms.h"

bool inRange(const ToldCard& card, const RangeCheck& check)
{
    const double value = numericValue(card.text(check.field));
    const double upper = card.temperatureUnit() == TemperatureUnit::Fahrenheit
                             ? check.upperWithFahrenheit
                             : check.upper;
    return value >= check.lower && value <= upper;
}
