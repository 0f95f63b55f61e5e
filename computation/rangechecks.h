#pragma once

#include "computation/toldcard.h"

#include <array>
#include <string_view>

// The range checks of six condition fields: when each is examined, its valid range, the message
// that reports a value outside it, the text that then replaces the value, and whether the field
// gets the focus back.

enum class Examined
{
    OnChange,
    OnLeaving
};

struct RangeCheck
{
    Field field;
    Examined when;
    double lower;
    double upper;
    double upperWithFahrenheit; // only the temperature's bound follows the unit list
    std::string_view replacement;
    bool focusBack;
    bool emptiesHintLine; // after the check, whether it passed or not
    std::string_view message;
};

// Both bounds are valid values. Every replacement text passes its own check.
inline constexpr std::array rangeChecks = {
    RangeCheck{Field::txtHDG, Examined::OnChange, 0, 360, 360, "", true, false,
               "Valid range for Runway Heading is 000 to 360 degrees. Please select an in-range "
               "value"},
    RangeCheck{Field::txtLENGTH, Examined::OnLeaving, 1500, 15000, 15000, "1500", false, false,
               "Valid range for Runway Length is 1500 to 15000 feet. Field is set to 1500 feet."},
    RangeCheck{Field::txtOAT, Examined::OnLeaving, -40, 43, 110, "", true, false,
               "Valid range for Tempature (within the scope of this application, not a real world "
               "limitation) is -40 oC to 43 oC (-40 oF to 110 oF ) \r Please select an in-range "
               "value"},
    RangeCheck{Field::txtRCR, Examined::OnLeaving, 0, 23, 23, "", true, false,
               "Valid range for RCR is 0 (ICAO NIL) to 23 (ICAO GOOD).\rC - 130 operations at RCR "
               "values less than 5 are generally not recommended.\r Please select an in-range "
               "value"},
    RangeCheck{Field::txtSlope, Examined::OnLeaving, -3, 3, 3, "", true, true,
               "Valid range for Runway slope is -3 to 3 degrees. Please select an in-range value"},
    RangeCheck{Field::txtWINDDIR, Examined::OnLeaving, 0, 360, 360, "0", true, false,
               "Valid range for wind direction is 000 to 360 degrees. Please select an in-range "
               "value"},
};

// Whether the number that the field's text denotes lies within the range, fraction included;
// the temperature's upper bound is the one of the unit selected at this moment. A text that is
// not a number reads 0.
bool inRange(const ToldCard& card, const RangeCheck& check);
