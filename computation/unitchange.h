#pragma once

#include "computation/toldcard.h"

#include <array>
#include <string>
#include <string_view>

// A change of unit and Apply: the items of the two unit lists, the change that waits for Apply,
// and Apply's conversion of the entered values into the unit now selected.

// The items of cmboWEIGHT and cmboTEMP, in the order of WeightUnit and TemperatureUnit. A list's
// text is always one of them.
inline constexpr std::array<std::string_view, 2> weightUnitItems = {"Pounds (Lb)",
                                                                    "Kilograms (Kgr)"};
inline constexpr std::array<std::string_view, 2> temperatureUnitItems = {"Celsius (oC)",
                                                                         "Fahrenheit (oF)"};

// The indicator that names the unit the entered values stand in: "Lb" or "Kg", "oC" or "oF".
std::string_view unitIndicator(WeightUnit unit);
std::string_view unitIndicator(TemperatureUnit unit);

enum class UnitList
{
    Weight,
    Temperature
};

// The pending change of units that Apply converts. Only markPending and applyUnits change it,
// and the window's Load, which sets both flags false.
struct UnitChangeState
{
    std::string savedWeightUnit;
    std::string savedTemperatureUnit;
    bool weightUnitPending = false;
    bool temperatureUnitPending = false;
};

// The unit of that list was changed and waits for Apply. The text the list had before the change
// is saved only when the unit goes from idle to pending: opening the list again before Apply
// keeps the unit it had before the first change, so Apply compares with that.
void markPending(UnitChangeState& state, UnitList list, std::string_view unitBeforeChange);

// Where Apply shows the unit that the entered values have been converted into.
class UnitIndicators
{
public:
    virtual ~UnitIndicators() = default;
    virtual void setWeightIndicator(std::string_view text) = 0;
    virtual void setTemperatureIndicator(std::string_view text) = 0;
};

// Apply, once its button is hidden: the weights, then the temperature, each only while its unit
// is pending, and then that unit is idle. A pending unit whose list now shows its saved text
// again is not converted, and its indicator stays.
//
// The weights are rewritten one after the other, operating, fuel, cargo: each is read just
// before it is written, multiplied by 0.45359237 (to kilograms) or by 2.20462262 (to pounds),
// rounded down and written with a blank before a number that is not negative; the gross weight
// is summed once more at the end. The temperature becomes t x 1.8 + 32 (to Fahrenheit) or
// (t - 32) x 0.56 (to Celsius), rounded down, written with nothing before its digits. Each
// conversion then sets its indicator.
void applyUnits(ToldCard& card, UnitChangeState& state, UnitIndicators& indicators);
