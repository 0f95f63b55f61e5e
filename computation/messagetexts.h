#pragma once

#include <string_view>

// The texts of the message boxes that Compute TOLD shows; their titles go with their kinds
// (messages.h). Each text is one line without a full stop at its end, worded exactly as the
// card's users know it.
namespace messagetexts {

inline constexpr std::string_view applyBeforeCompute =
    "To avoid data corruption, please press APPLY in UNITS section prior to pressing Compute "
    "TOLD";

inline constexpr std::string_view runwayTooShort =
    "Critical Field Length exceeds available runway length. You should either unload some "
    "cargo or fuel or apply Maximum Effort performance values";

inline constexpr std::string_view takeoffPoundsNotice =
    "Gross Weight exceeds normal limits. All performance values computed for 156000 lbs GRWT";
inline constexpr std::string_view takeoffKilogramsNotice =
    "Gross Weight exceeds normal limits. All performance values computed for 70760 kg GRWT";
inline constexpr std::string_view landingPoundsNotice =
    "Gross Weight exceeds normal limits. Landing performance values computed for 154000 lb GRWT";
inline constexpr std::string_view landingKilogramsNotice =
    "Gross Weight exceeds normal limits. Landing performance values computed for 69853 kg GRWT";

} // namespace messagetexts
