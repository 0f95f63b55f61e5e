#pragma once

#include "computation/toldcard.h"

#include <array>
#include <string_view>

// The card's default texts, each written once. The window's fields and the in-memory card are
// created with them, and Reset Card puts them back.

struct DefaultText
{
    Field field;
    std::string_view text;
};

// The conditions that have a default; Reset Card empties every other condition.
inline constexpr std::array<DefaultText, 5> conditionDefaults = {{
    {Field::txtWINDDIR, "0"},
    {Field::txtWINDVAL, "0"},
    {Field::txtOPERWT, "75600"},
    {Field::txtFUELWT, "000"},
    {Field::txtCARGOWT, "000"},
}};

// The pressure altitude is created holding one blank, which Reset Card does not restore.
inline constexpr std::string_view initialPressureAltitude = " ";

// What start-up writes into the gross weight, which is created empty: the sum of the default
// weights.
inline constexpr std::string_view startGrossWeight = "75600";

// The text Reset Card writes into a condition: its default, or the empty text.
constexpr std::string_view defaultText(Field field)
{
    for (const DefaultText& entry : conditionDefaults) {
        if (entry.field == field)
            return entry.text;
    }
    return {};
}

// The text a field holds when the card is created, before start-up.
constexpr std::string_view initialText(Field field)
{
    return field == Field::txtPA ? initialPressureAltitude : defaultText(field);
}
