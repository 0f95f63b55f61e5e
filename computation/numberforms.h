#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reading a field's text as a number, and the four text forms in which numbers are written
// into the card. The kind of the number decides its digits: the C++ type carries it
// (float: single precision, 7 significant digits; double: 15; std::int16_t and std::int32_t:
// whole numbers).

// The number a field's text denotes: blanks, tabs and line feeds are dropped, then the longest
// leading decimal number (sign, digits with one '.', an exponent with E or D) is taken; no
// digit gives 0. Beyond the double range it saturates to the largest finite double with its
// sign; below it, 0.
double numericValue(std::string_view text);

// The user's number format, read once from the system locale by the window and passed in.
struct NumberFormat
{
    std::string decimalSeparator = ".";
    bool leadingZero = true;    // "0.6" rather than ".6"
    std::string groupSeparator; // empty: digits are not grouped
    std::string negativeSign = "-";
};

// A blank before a number that is not negative: " 4000", "-5".
std::string numberText(float x);
std::string numberText(double x);
std::string numberText(std::int16_t x);
std::string numberText(std::int32_t x);

// Nothing before the digits but the minus sign: "75600", "-18", "98.5".
std::string plainNumberText(float x);
std::string plainNumberText(double x);
std::string plainNumberText(std::int16_t x);
std::string plainNumberText(std::int32_t x);

// As a picture box prints a number: a blank (or "-") before it, one blank after it, and the
// decimal separator of the user's format: " 130 ".
std::string printedNumberText(float x, const NumberFormat& format);
std::string printedNumberText(double x, const NumberFormat& format);
std::string printedNumberText(std::int16_t x, const NumberFormat& format);
std::string printedNumberText(std::int32_t x, const NumberFormat& format);

// Rounded to one decimal, a half away from zero, with exactly one digit after a "." point;
// leading zero, grouping and negative sign follow the user's format: "1.2", "2.0", "0.6".
std::string oneDecimalText(float x, const NumberFormat& format);

// Conversions to a narrower kind that never overflow: a value beyond the kind's range becomes
// its largest finite value with the value's sign, and NaN becomes 0. The whole-number kinds take
// the value rounded to the nearest whole number, a half to the even neighbour.
float saturatingSingle(double x);
std::int16_t saturatingInt16(double x);
std::int32_t saturatingInt32(double x);

// Rounding down (toward minus infinity) and to the nearest whole number with a half to the
// even neighbour, as the index rules use them.
double roundDown(double x);
double roundHalfEven(double x);
