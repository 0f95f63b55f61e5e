#include "computation/unitchange.h"

#include "computation/grossweight.h"
#include "computation/numberforms.h"

#include <algorithm>
#include <cfloat>

namespace {

constexpr std::array convertedWeights = {Field::txtOPERWT, Field::txtFUELWT, Field::txtCARGOWT};

// By WeightUnit: the factor into that unit and its indicator.
constexpr std::array weightFactors = {2.20462262, 0.45359237};
constexpr std::array<std::string_view, 2> weightIndicators = {"Lb", "Kg"};
// By TemperatureUnit.
constexpr std::array<std::string_view, 2> temperatureIndicators = {"oC", "oF"};

// A product beyond the double range (a weight typed as 1E308, say) is held as the largest
// finite double with its sign, so no infinity is ever written into the card. The factors and
// the entered values are finite, so a NaN cannot arise.
double withinDoubleRange(double x)
{
    return std::clamp(x, -DBL_MAX, DBL_MAX);
}

void convertWeights(ToldCard& card, WeightUnit to)
{
    const double factor = weightFactors[std::size_t(to)];
    for (Field weight : convertedWeights) {
        const double value = numericValue(card.text(weight));
        card.setText(weight, numberText(roundDown(withinDoubleRange(value * factor))));
    }
    // A write that leaves a field's text as it was raises no change, so the sum is formed once
    // more here.
    updateGrossWeight(card);
}

void convertTemperature(ToldCard& card, TemperatureUnit to)
{
    const double value = numericValue(card.text(Field::txtOAT));
    const double converted =
        to == TemperatureUnit::Fahrenheit ? value * 1.8 + 32 : (value - 32) * 0.56;
    card.setText(Field::txtOAT, plainNumberText(roundDown(withinDoubleRange(converted))));
}

// The list's text is the item of the unit selected, so comparing that item with the saved text
// is comparing the list's text with it.
void convertWeightUnits(ToldCard& card, const UnitChangeState& state, UnitIndicators& indicators)
{
    const WeightUnit to = card.weightUnit();
    if (weightUnitItems[std::size_t(to)] == state.savedWeightUnit)
        return;
    convertWeights(card, to);
    indicators.setWeightIndicator(unitIndicator(to));
}

void convertTemperatureUnit(ToldCard& card, const UnitChangeState& state,
                            UnitIndicators& indicators)
{
    const TemperatureUnit to = card.temperatureUnit();
    if (temperatureUnitItems[std::size_t(to)] == state.savedTemperatureUnit)
        return;
    convertTemperature(card, to);
    indicators.setTemperatureIndicator(unitIndicator(to));
}

} // namespace

std::string_view unitIndicator(WeightUnit unit)
{
    return weightIndicators[std::size_t(unit)];
}

std::string_view unitIndicator(TemperatureUnit unit)
{
    return temperatureIndicators[std::size_t(unit)];
}

void markPending(UnitChangeState& state, UnitList list, std::string_view unitBeforeChange)
{
    const bool weight = list == UnitList::Weight;
    bool& pending = weight ? state.weightUnitPending : state.temperatureUnitPending;
    if (pending)
        return;
    pending = true;
    (weight ? state.savedWeightUnit : state.savedTemperatureUnit) = unitBeforeChange;
}

void applyUnits(ToldCard& card, UnitChangeState& state, UnitIndicators& indicators)
{
    if (state.weightUnitPending) {
        convertWeightUnits(card, state, indicators);
        state.weightUnitPending = false;
    }
    if (state.temperatureUnitPending) {
        convertTemperatureUnit(card, state, indicators);
        state.temperatureUnitPending = false;
    }
}
