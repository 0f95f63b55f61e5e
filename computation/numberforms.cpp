#include "computation/numberforms.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isFieldBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Exponents are accumulated up to this bound; anything beyond lies far outside the double
// range either way, so the bound keeps the arithmetic from overflowing.
constexpr long long exponentBound = 1'000'000'000;

// The leading decimal number of a text whose blanks are gone, taken apart.
struct DecimalPrefix
{
    bool negative = false;
    std::string digits;        // every digit of the mantissa, without the point
    long long wholeDigits = 0; // how many of them stand before the point
    long long exponent = 0;
};

// Reads the optional exponent at text[i]: E or D, an optional sign, then at least one digit.
// Without a digit there is no exponent and 0 is returned.
long long readExponent(const std::string& text, std::size_t i)
{
    if (i >= text.size() || (text[i] != 'E' && text[i] != 'e' && text[i] != 'D' && text[i] != 'd'))
        return 0;
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = std::min(value * 10 + (text[i] - '0'), exponentBound);
    return negative ? -value : value;
}

DecimalPrefix readPrefix(const std::string& text)
{
    DecimalPrefix prefix;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        prefix.negative = text[i++] == '-';
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            prefix.digits += text[i];
            prefix.wholeDigits += point ? 0 : 1;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!prefix.digits.empty())
        prefix.exponent = readExponent(text, i);
    return prefix;
}

// The magnitude of a prefix. The digits are normalised to d.ddd with a small exponent first,
// so that any length of digits and any exponent reach from_chars in a form it reads exactly.
double magnitude(const DecimalPrefix& prefix)
{
    const std::size_t first = prefix.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const std::size_t last = prefix.digits.find_last_not_of('0');
    const long long scale =
        prefix.wholeDigits - static_cast<long long>(first) - 1 + prefix.exponent;
    if (scale > 400)
        return DBL_MAX;
    if (scale < -400)
        return 0;
    std::string normal(1, prefix.digits[first]);
    if (last > first)
        normal += "." + prefix.digits.substr(first + 1, last - first);
    normal += "e" + std::to_string(scale);
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return scale > 0 ? DBL_MAX : 0;
    return std::isfinite(value) ? value : DBL_MAX;
}

template <typename F> constexpr int significantDigits = std::is_same_v<F, float> ? 7 : 15;

// The digits of x with at most the significant digits of its kind. Whole values that fit are
// written as digits alone; others are rounded. A value whose whole part is longer than the
// digit count is written in exponent form ("1.234568E+08"); a value below 1, however small,
// in plain digits ("0.00001").
template <typename F> std::string numberDigits(F x)
{
    constexpr int precision = significantDigits<F>;
    if (std::isnan(x) || x == 0)
        return "0";
    if (std::isinf(x))
        x = std::copysign(std::numeric_limits<F>::max(), x);

    char buffer[128];
    if (x == std::trunc(x) && std::fabs(x) < std::pow(F(10), F(precision))) {
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 0);
        return std::string(buffer, end.ptr);
    }
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific,
                                   precision - 1);
    const std::string text(buffer, end.ptr); // "-d.dddddde+XX"
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.')
            digits += text[i];
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = std::stoi(text.substr(e + 1));

    std::string result = negative ? "-" : "";
    if (exponent >= precision) {
        result += digits.substr(0, 1);
        if (digits.size() > 1)
            result += "." + digits.substr(1);
        const std::string power = std::to_string(exponent);
        result += "E+" + std::string(power.size() < 2 ? "0" : "") + power;
    } else if (exponent >= 0) {
        const std::size_t whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole)
            result += digits + std::string(whole - digits.size(), '0');
        else
            result += digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        result += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return result;
}

template <typename N> std::string signedText(N x, const std::string& digits)
{
    return (x < 0 ? "" : " ") + digits;
}

std::string printed(std::string text, const NumberFormat& format)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, format.decimalSeparator);
    return text + " ";
}

std::string grouped(const std::string& whole, const std::string& separator)
{
    if (separator.empty())
        return whole;
    std::string result;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            result += separator;
        result += whole[i];
    }
    return result;
}

} // namespace

double numericValue(std::string_view text)
{
    std::string packed;
    for (const char c : text) {
        if (!isFieldBlank(c))
            packed += c;
    }
    const DecimalPrefix prefix = readPrefix(packed);
    const double value = magnitude(prefix);
    if (value == 0)
        return 0;
    return prefix.negative ? -value : value;
}

std::string numberText(float x)
{
    return signedText(x, numberDigits(x));
}
std::string numberText(double x)
{
    return signedText(x, numberDigits(x));
}
std::string numberText(std::int16_t x)
{
    return signedText(x, std::to_string(x));
}
std::string numberText(std::int32_t x)
{
    return signedText(x, std::to_string(x));
}

std::string plainNumberText(float x)
{
    return numberDigits(x);
}
std::string plainNumberText(double x)
{
    return numberDigits(x);
}
std::string plainNumberText(std::int16_t x)
{
    return std::to_string(x);
}
std::string plainNumberText(std::int32_t x)
{
    return std::to_string(x);
}

std::string printedNumberText(float x, const NumberFormat& format)
{
    return printed(numberText(x), format);
}
std::string printedNumberText(double x, const NumberFormat& format)
{
    return printed(numberText(x), format);
}
std::string printedNumberText(std::int16_t x, const NumberFormat& format)
{
    return printed(numberText(x), format);
}
std::string printedNumberText(std::int32_t x, const NumberFormat& format)
{
    return printed(numberText(x), format);
}

// The number rounded is the single itself, taken exactly: the cell 1048577.25 gives
// "1048577.3", and the single held for 1.15 (1.14999997615814) gives "1.1".
std::string oneDecimalText(float x, const NumberFormat& format)
{
    if (std::isnan(x))
        x = 0;
    if (std::isinf(x))
        x = std::copysign(FLT_MAX, x);
    // Ten times a single is exact in a double (24 bits of x and 4 of ten), and so are its whole
    // part and what is left over, so the half is seen exactly and goes away from zero.
    const double scaled = std::fabs(double(x)) * 10;
    double tenths = std::floor(scaled);
    if (scaled - tenths >= 0.5)
        tenths += 1;
    char buffer[64];
    const auto end =
        std::to_chars(buffer + 1, buffer + sizeof buffer, tenths, std::chars_format::fixed, 0);
    buffer[0] = '0'; // a value below 1 has a whole part of "0"
    const std::string_view digits(tenths < 10 ? buffer : buffer + 1, end.ptr);
    std::string wholeDigits(digits.substr(0, digits.size() - 1));
    if (wholeDigits == "0" && !format.leadingZero)
        wholeDigits.clear();
    const std::string sign = x < 0 && tenths != 0 ? format.negativeSign : "";
    return sign + grouped(wholeDigits, format.groupSeparator) + "." + digits.back();
}

float saturatingSingle(double x)
{
    if (std::isnan(x))
        return 0;
    if (x > FLT_MAX)
        return FLT_MAX;
    if (x < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(x);
}

namespace {
template <typename I> I saturatingWhole(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = roundHalfEven(x);
    if (r >= double(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    if (r <= double(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    return static_cast<I>(r);
}
} // namespace

std::int16_t saturatingInt16(double x)
{
    return saturatingWhole<std::int16_t>(x);
}

std::int32_t saturatingInt32(double x)
{
    return saturatingWhole<std::int32_t>(x);
}

double roundDown(double x)
{
    return std::floor(x);
}

// Written out rather than left to the current rounding mode: a half goes to the even neighbour.
double roundHalfEven(double x)
{
    const double nearest = std::round(x); // a half away from zero
    if (std::fabs(nearest - x) == 0.5 && std::fmod(nearest, 2.0) != 0)
        return nearest - std::copysign(1.0, x);
    return nearest;
}
