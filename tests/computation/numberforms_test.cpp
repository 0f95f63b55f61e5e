/*
 * Checks the conversions between numbers and the texts of the card's fields, in both directions.
 * numericValue reads a typed text leniently; numberText, plainNumberText, printedNumberText and
 * oneDecimalText write numbers, the last two following parts of a NumberFormat. The saturating and
 * rounding functions bring a double into a narrower range or to a whole number without failing.
 * Most tests walk a table of inputs and exact results, and some feed a written text back to
 * numericValue, because a field that was written may be read again.
 */
#include "computation/numberforms.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>

namespace {

struct TextToNumber
{
    const char* text;
    double value;
};

// Reading stops at the first character that cannot continue the number, and what was read so far
// counts; with no digit at all the value is 0. Spaces, tabs and line feeds are skipped even
// between digits, so "1 000" is 1000. D marks an exponent as E does, and an exponent mark without
// digits is ignored: "1E+" is 1.
constexpr auto numericValueCases = std::to_array<TextToNumber>({
    {"", 0},
    {" ", 0},
    {"abc", 0},
    {"-", 0},
    {".", 0},
    {"+", 0},
    {"E5", 0},
    {".E5", 0},
    {" 1000", 1000},
    {"1 000", 1000},
    {"1\t0\n0 0", 1000},
    {"000", 0},
    {"75600", 75600},
    {"-5", -5},
    {"- 5", -5},
    {"+5", 5},
    {".5", 0.5},
    {"-.5", -0.5},
    {"5.", 5},
    {"1.5", 1.5},
    {"1,5", 1},
    {"1.2.3", 1.2},
    {"12abc", 12},
    {"1E3", 1000},
    {"1e3", 1000},
    {"1D3", 1000},
    {"1d-3", 0.001},
    {"2.5E+2", 250},
    {"1E", 1},
    {"1E+", 1},
    {"1E-", 1},
    {"7$", 7},
    {"\r5", 0}, // a carriage return is not a blank of a field
    {"14.999999999", 14.999999999},
});

// The comparison is exact, so a result one step away from the nearest double fails.
TEST(NumericValue, ReadsTheLeadingDecimalNumber)
{
    for (const auto& c : numericValueCases)
        EXPECT_EQ(numericValue(c.text), c.value) << '"' << c.text << '"';
}

// Values too large end at the largest double of their sign, values too small at zero.
TEST(NumericValue, SaturatesBeyondTheDoubleRange)
{
    EXPECT_EQ(numericValue("1E999"), DBL_MAX);
    EXPECT_EQ(numericValue("-1E999"), -DBL_MAX);
    // The exponent itself is too long for any integer type and must not wrap round.
    EXPECT_EQ(numericValue("1E99999999999999999999999"), DBL_MAX);
    EXPECT_EQ(numericValue("1E309"), DBL_MAX);
    EXPECT_EQ(numericValue("1.7976931348623157E308"), DBL_MAX);
    EXPECT_EQ(numericValue(std::string(400, '9')), DBL_MAX);
    // Range is judged on the whole number, not on its parts: a 1 with 400 zeros is beyond a
    // double, but E-400 brings it back to 1. The next line does the same from below: 25 after 400
    // zeros, times ten to the 401, is 2.5.
    EXPECT_EQ(numericValue("1" + std::string(400, '0') + "E-400"), 1);
    EXPECT_EQ(numericValue("0." + std::string(400, '0') + "25E401"), 2.5);
    EXPECT_EQ(numericValue("1E-999"), 0);
    EXPECT_EQ(numericValue("-1E-99999999999999999999"), 0);
    // Zero and minus zero compare equal, so the sign has to be tested separately.
    EXPECT_FALSE(std::signbit(numericValue("-0")));
}

// Under a locale with a decimal comma, C library functions such as strtod and printf read and
// write a comma. Both directions here must keep to the point.
TEST(NumericValue, IgnoresTheCLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // The second locale is tried only if the first is not installed. A failed call changes
    // nothing, so skipping needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(numericValue("1.5"), 1.5);
    EXPECT_EQ(numericValue("1,5"), 1);
    EXPECT_EQ(plainNumberText(98.5f), "98.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// number is the form with a leading blank in place of a plus sign; plain is the same text without
// it.
struct FloatText
{
    float x;
    const char* number;
    const char* plain;
};

// Rounding is to seven significant digits, and the exponent form begins when the whole part needs
// more than seven: 9999999 is written out, 12345678 becomes 1.234568E+07. Minus zero loses its
// sign.
constexpr auto singleCases = std::to_array<FloatText>({
    {0, " 0", "0"},
    {-0.0f, " 0", "0"},
    {4000, " 4000", "4000"},
    {130, " 130", "130"},
    {-5, "-5", "-5"},
    {75600, " 75600", "75600"},
    {4500.1f, " 4500.1", "4500.1"},
    {76600.5f, " 76600.5", "76600.5"},
    {98.5f, " 98.5", "98.5"},
    {123456789.0f, " 1.234568E+08", "1.234568E+08"},
    {12345678, " 1.234568E+07", "1.234568E+07"},
    {9999999, " 9999999", "9999999"},
    {16777216, " 1.677722E+07", "1.677722E+07"},
    {1e20f, " 1E+20", "1E+20"},
    {-123456789.0f, "-1.234568E+08", "-1.234568E+08"},
    {1.0f / 3, " 0.3333333", "0.3333333"},
    {0.5f, " 0.5", "0.5"},
    {0.0001f, " 0.0001", "0.0001"},
    // A value below 1 is never written in exponent form, however small.
    {0.00001f, " 0.00001", "0.00001"},
    {0.0000123f, " 0.0000123", "0.0000123"},
    {-1.5e-7f, "-0.00000015", "-0.00000015"},
    {1.0f / 3e6f, " 0.0000003333333", "0.0000003333333"},
});

TEST(NumberText, SingleHasSevenSignificantDigits)
{
    for (const auto& c : singleCases) {
        EXPECT_EQ(numberText(c.x), c.number) << c.x;
        EXPECT_EQ(plainNumberText(c.x), c.plain) << c.x;
    }
    EXPECT_EQ(plainNumberText(1e-30f), "0.000000000000000000000000000001");
    // Infinity is written as the largest single and a NaN as zero, so the result is always a text
    // that numericValue can read.
    EXPECT_EQ(plainNumberText(std::numeric_limits<float>::infinity()), "3.402823E+38");
    EXPECT_EQ(plainNumberText(std::numeric_limits<float>::quiet_NaN()), "0");
}

struct DoubleText
{
    double x;
    const char* plain;
};

// The same rules with fifteen digits: 999999999999999 is written out and 1e15, with sixteen, takes
// an exponent. The sum 0.1 + 0.2 is not exactly 0.3 as a double, but the difference lies beyond
// the fifteenth digit.
constexpr auto doubleCases = std::to_array<DoubleText>({
    {0, "0"},
    {75600, "75600"},
    {-18, "-18"},
    {76600.5, "76600.5"},
    {0.1 + 0.2, "0.3"},
    {0.00001, "0.00001"},
    {-1.0 / 3e6, "-0.000000333333333333333"},
    {1.0 / 3, "0.333333333333333"},
    {999999999999999, "999999999999999"},
    {1e15, "1E+15"},
    {123456789012345678.0, "1.23456789012346E+17"},
    {DBL_MAX, "1.79769313486232E+308"},
});

TEST(NumberText, DoubleHasFifteenSignificantDigits)
{
    for (const auto& c : doubleCases)
        EXPECT_EQ(plainNumberText(c.x), c.plain) << c.x;
}

// The leading blank must not disturb reading: 2000 is written as " 2000" and read back as 2000.
TEST(NumberText, WholeThousandsReadBack)
{
    for (const double x : {0.0, 1000.0, 2000.0, 3000.0, 4000.0}) {
        const std::string text = numberText(x);
        EXPECT_EQ(text, " " + std::to_string(int(x)));
        EXPECT_EQ(numericValue(text), x);
    }
}

// Whole kinds are written with all their digits. 2147483647 has ten and gets no exponent, as a
// single of that size would.
TEST(NumberText, WholeKinds)
{
    EXPECT_EQ(numberText(std::int16_t(0)), " 0");
    EXPECT_EQ(numberText(std::int16_t(12)), " 12");
    EXPECT_EQ(numberText(std::int16_t(-32768)), "-32768");
    EXPECT_EQ(plainNumberText(std::int32_t(75600)), "75600");
    EXPECT_EQ(plainNumberText(std::int32_t(2147483647)), "2147483647");
    EXPECT_EQ(numberText(std::int32_t(-18)), "-18");
}

// This form is numberText with a blank added at the end and the decimal separator exchanged. The
// blank in front still gives way to a minus sign, and an exponent is left as it is.
TEST(PrintedNumberText, BlankAroundAndTheUsersSeparator)
{
    const NumberFormat usual;
    NumberFormat comma;
    comma.decimalSeparator = ",";
    EXPECT_EQ(printedNumberText(std::int16_t(130), usual), " 130 ");
    EXPECT_EQ(printedNumberText(std::int16_t(-5), usual), "-5 ");
    EXPECT_EQ(printedNumberText(std::int32_t(75600), comma), " 75600 ");
    EXPECT_EQ(printedNumberText(98.5f, usual), " 98.5 ");
    EXPECT_EQ(printedNumberText(98.5f, comma), " 98,5 ");
    EXPECT_EQ(printedNumberText(-0.5, comma), "-0,5 ");
    EXPECT_EQ(printedNumberText(123456789.0f, comma), " 1,234568E+08 ");
    EXPECT_EQ(printedNumberText(0.00001f, comma), " 0,00001 ");
    EXPECT_EQ(printedNumberText(-0.0000123, usual), "-0.0000123 ");
}

struct OneDecimalCase
{
    float x;
    const char* text;
};

constexpr auto oneDecimalCases = std::to_array<OneDecimalCase>({
    {0.6f, "0.6"},
    {1.2f, "1.2"},
    {2, "2.0"},
    // The single itself is rounded, taken exactly: halves held exactly go away from zero, and
    // a single held just below a half goes down.
    {0.25f, "0.3"},
    {1.25f, "1.3"},
    {-1.25f, "-1.3"},
    {2.5f, "2.5"},
    {1048577.25f, "1048577.3"},
    {-1048577.25f, "-1048577.3"},
    {1.15f, "1.1"},   // held as 1.14999997615814
    {0.35f, "0.3"},   // held as 0.349999994039536
    {99.95f, "99.9"}, // held as 99.9499969482422
    {0.05f, "0.1"},   // held as 0.0500000007450581
    {0.04f, "0.0"},
    {-0.04f, "0.0"},
    {9.96f, "10.0"},
    {999.95f, "1000.0"}, // held as 999.950012207031
    {0, "0.0"},
    {1234.5f, "1234.5"},
    {-7, "-7.0"},
});

// The number of significant digits is not limited to seven here: 1048577.25 gives 1048577.3. A
// negative value that rounds to zero loses its sign, so -0.04 is "0.0".
TEST(OneDecimalText, RoundsAHalfAwayFromZero)
{
    const NumberFormat usual;
    for (const auto& c : oneDecimalCases)
        EXPECT_EQ(oneDecimalText(c.x, usual), c.text) << c.x;
}

// The settings add up as the test goes on: the missing leading zero, the group separator and the
// minus sign stay in force for every later line.
TEST(OneDecimalText, FollowsTheUsersFormat)
{
    NumberFormat format;
    format.leadingZero = false;
    format.groupSeparator = ",";
    format.negativeSign = "\u2212";
    EXPECT_EQ(oneDecimalText(0.6f, format), ".6");
    EXPECT_EQ(oneDecimalText(-0.6f, format), "\u2212.6");
    EXPECT_EQ(oneDecimalText(1234567.0f, format), "1,234,567.0");
    EXPECT_EQ(oneDecimalText(123.4f, format), "123.4");
    EXPECT_EQ(oneDecimalText(-1234.5f, format), "\u22121,234.5");
    EXPECT_EQ(oneDecimalText(1048577.25f, format), "1,048,577.3");
    // Rounding comes before grouping: the carry makes a fourth whole digit, which then needs the
    // separator.
    EXPECT_EQ(oneDecimalText(999.95f, format), "1,000.0"); // held as 999.950012207031
    EXPECT_EQ(oneDecimalText(0.25f, format), ".3");
    format.decimalSeparator = ","; // the point stays "."
    EXPECT_EQ(oneDecimalText(1.2f, format), "1.2");
}

// numericValue accepts ".6" as well as "0.6", so the user's choice of leading zero does not change
// the value read back.
TEST(OneDecimalText, BothFormsOfAValueBelowOneReadBack)
{
    NumberFormat noLeadingZero;
    noLeadingZero.leadingZero = false;
    for (const float x : {0.6f, 1.2f, 2.0f}) {
        EXPECT_FLOAT_EQ(float(numericValue(oneDecimalText(x, NumberFormat{}))), x);
        EXPECT_FLOAT_EQ(float(numericValue(oneDecimalText(x, noLeadingZero))), x);
    }
}

// A NaN becomes 0 and anything out of range the nearest limit. Unlike ItemReader, which reports an
// Overflow for 40000 in a 16-bit cell, these functions never fail.
TEST(Saturating, NeverOverflows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(saturatingSingle(1e300), FLT_MAX);
    EXPECT_EQ(saturatingSingle(-inf), -FLT_MAX);
    EXPECT_EQ(saturatingSingle(nan), 0.0f);
    // Singles just below 15 lie about a millionth apart, so 14.999999999 becomes exactly 15.
    EXPECT_EQ(saturatingSingle(14.999999999), 15.0f);
    EXPECT_EQ(saturatingSingle(20.7), 20.7f);
    EXPECT_EQ(saturatingInt16(40000), 32767);
    EXPECT_EQ(saturatingInt16(-1e300), -32768);
    EXPECT_EQ(saturatingInt16(nan), 0);
    EXPECT_EQ(saturatingInt16(150.5), 150);
    EXPECT_EQ(saturatingInt16(151.5), 152);
    // The half would round to 32768, one too many for 16 bits, so the limit applies to the rounded
    // value.
    EXPECT_EQ(saturatingInt16(32767.5), 32767);
    EXPECT_EQ(saturatingInt32(1e20), 2147483647);
    EXPECT_EQ(saturatingInt32(-inf), -2147483647 - 1);
    EXPECT_EQ(saturatingInt32(-2.5), -2);
}

TEST(Rounding, DownAndHalfEven)
{
    // The last row is 2 to the 52 plus 1. Adding 0.5 to it gives a tie that rounds to ...498, so
    // rounding by adding a half and cutting off would fail there. The expected -0.0 in the first
    // row also matches 0.0, as the two compare equal.
    constexpr std::array<std::array<double, 3>, 9> cases{{
        // x, rounded down, rounded half to even
        {-0.5, -1, -0.0},
        {15.5, 15, 16},
        {16.5, 16, 16},
        {42.5, 42, 42},
        {42.6, 42, 43},
        {-1.5, -2, -2},
        {-2.5, -3, -2},
        {2.4999999999999996, 2, 2},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    }};
    for (const auto& [x, down, even] : cases) {
        EXPECT_EQ(roundDown(x), down) << x;
        EXPECT_EQ(roundHalfEven(x), even) << x;
    }
}

} // namespace
