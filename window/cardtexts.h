#pragma once

#include <array>
#include <string_view>

// The fixed texts of the card window, each kept in one place.
namespace cardtexts {

inline constexpr std::string_view mainCaption = "Orvel C-130 Vardelin";
inline constexpr std::string_view aboutCaption = "About Vardelin";

inline constexpr std::string_view cardTab = "TOLD Card";
inline constexpr std::string_view checklistTab = "Checklist";

// The checklist pages, by list index.
inline constexpr std::array<std::string_view, 13> checklistPages = {
    "Cockpit",         "Before Start", "Starting Engines", "Before Taxi", "Taxi",
    "Before Take Off", "Climb",        "Descent",          "Approach",    "Before Landing",
    "After Landing",   "Securing",     "Before Leaving",
};

// The box every start begins with; '\r' starts a new line.
inline constexpr std::string_view startupWarning =
    "This application is for entertainment only. There are many identified, and in\r"
    "certain cases intentional, errors in the output data.\r"
    "Any real world application is EXTREMELY DANGEROUS and must be avoided";

} // namespace cardtexts
