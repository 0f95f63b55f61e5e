/*
 * Puts field texts on an in-memory card and asks inRange for a verdict on them. One test looks up
 * a field's entry in rangeChecks and compares verdict, message, replacement and focus flag with a
 * table of rows; the other feeds the replacements back through their own checks. The replacement
 * is applied by neither inRange nor the first test, which reads it from the check's entry instead.
 */
#include "computation/rangechecks.h"
#include "tests/support/memorycard.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>

namespace {

// Compared character for character, so a changed space or \r in a message fails the test. A field
// that is reported in checkRows needs an entry here, because messages.at throws for a missing key.
const std::map<Field, std::string> messages = {
    {Field::txtHDG, "Valid range for Runway Heading is 000 to 360 degrees. Please select an "
                    "in-range value"},
    {Field::txtLENGTH,
     "Valid range for Runway Length is 1500 to 15000 feet. Field is set to 1500 feet."},
    {Field::txtOAT, "Valid range for Tempature (within the scope of this application, not a real "
                    "world limitation) is -40 oC to 43 oC (-40 oF to 110 oF ) \r Please select an "
                    "in-range value"},
    {Field::txtRCR, "Valid range for RCR is 0 (ICAO NIL) to 23 (ICAO GOOD).\rC - 130 operations "
                    "at RCR values less than 5 are generally not recommended.\r Please select an "
                    "in-range value"},
    {Field::txtSlope,
     "Valid range for Runway slope is -3 to 3 degrees. Please select an in-range value"},
    {Field::txtWINDDIR,
     "Valid range for wind direction is 000 to 360 degrees. Please select an in-range value"},
};

constexpr bool reported = true, passes = false;
constexpr auto celsius = TemperatureUnit::Celsius, fahrenheit = TemperatureUnit::Fahrenheit;

struct CheckRow
{
    Field field;
    const char* text;
    TemperatureUnit unit;
    bool reported;
    const char* after; // the field's text once the check has run
    // Expected false whenever the check passes, whatever the entry's own flag says, since the test
    // combines that flag with the verdict.
    bool focusBack;
};

// Bounds pass and values just beyond them fail. Text without a number is judged as 0, so "abc"
// passes for txtOAT but is reported for txtLENGTH, which starts at 1500. The unit matters for the
// upper bound of txtOAT: 100 is reported in Celsius, where 43 is the limit, and passes in
// Fahrenheit, where 110 is; -40.1 is reported in both.
constexpr std::array<CheckRow, 33> checkRows = {{
    {Field::txtHDG, "360", celsius, passes, "360", false},
    {Field::txtHDG, "0", celsius, passes, "0", false},
    {Field::txtHDG, "360.5", celsius, reported, "", true},
    {Field::txtHDG, "-0.5", celsius, reported, "", true},
    {Field::txtLENGTH, "1500", celsius, passes, "1500", false},
    {Field::txtLENGTH, "15000", celsius, passes, "15000", false},
    {Field::txtLENGTH, "1499.9", celsius, reported, "1500", false},
    {Field::txtLENGTH, "15000.1", celsius, reported, "1500", false},
    {Field::txtLENGTH, "", celsius, reported, "1500", false},
    {Field::txtLENGTH, "abc", celsius, reported, "1500", false},
    {Field::txtOAT, "-40", celsius, passes, "-40", false},
    {Field::txtOAT, "-40.1", celsius, reported, "", true},
    {Field::txtOAT, "43", celsius, passes, "43", false},
    {Field::txtOAT, "43.5", celsius, reported, "", true},
    {Field::txtOAT, "100", celsius, reported, "", true},
    {Field::txtOAT, "100", fahrenheit, passes, "100", false},
    {Field::txtOAT, "110", fahrenheit, passes, "110", false},
    {Field::txtOAT, "110.5", fahrenheit, reported, "", true},
    {Field::txtOAT, "-40.1", fahrenheit, reported, "", true},
    {Field::txtOAT, "", celsius, passes, "", false},
    {Field::txtOAT, "abc", celsius, passes, "abc", false},
    {Field::txtRCR, "0", celsius, passes, "0", false},
    {Field::txtRCR, "23", celsius, passes, "23", false},
    {Field::txtRCR, "23.5", celsius, reported, "", true},
    {Field::txtRCR, "-1", celsius, reported, "", true},
    {Field::txtRCR, "", celsius, passes, "", false},
    {Field::txtSlope, "-3", celsius, passes, "-3", false},
    {Field::txtSlope, "3", celsius, passes, "3", false},
    {Field::txtSlope, "3.01", celsius, reported, "", true},
    {Field::txtSlope, "-3.5", celsius, reported, "", true},
    {Field::txtWINDDIR, "360", celsius, passes, "360", false},
    {Field::txtWINDDIR, "361", celsius, reported, "0", true},
    {Field::txtWINDDIR, "", celsius, passes, "", false},
}};

// Returns a reference to the table's own entry, the first one for the field.
const RangeCheck& checkOf(Field field)
{
    for (const RangeCheck& check : rangeChecks) {
        if (check.field == field)
            return check;
    }
    // A row for a field that has no check ends the test with the field's name instead of being
    // judged by another field's bounds.
    throw std::out_of_range(std::string(fieldName(field)));
}

TEST(RangeChecks, BoundsPassValuesBeyondThemAreReportedAndReplaced)
{
    for (const CheckRow& row : checkRows) {
        SCOPED_TRACE(std::string(fieldName(row.field)) + " \"" + row.text + "\"");
        MemoryCard card;
        card.setTemperatureUnit(row.unit);
        card.setText(row.field, row.text);
        const RangeCheck& check = checkOf(row.field);
        const bool passed = inRange(card, check);
        EXPECT_EQ(!passed, row.reported);
        if (!passed) {
            EXPECT_EQ(check.message, messages.at(row.field));
        }
        // On a pass the card must still hold the entered text, which also shows that inRange did
        // not alter it. On a failure the entry's replacement stands in: 1499.9 in txtLENGTH leads
        // to 1500, 361 in txtWINDDIR to 0.
        EXPECT_EQ(passed ? card.text(row.field) : std::string(check.replacement), row.after);
        EXPECT_EQ(!passed && check.focusBack, row.focusBack);
    }
}

// What a failing check writes raises no second report when the field is examined again.
TEST(RangeChecks, EveryReplacementPassesItsOwnCheckInEitherUnit)
{
    // Walks the table itself, so a check added to rangeChecks is covered here without a new row.
    for (const RangeCheck& check : rangeChecks) {
        for (TemperatureUnit unit : {celsius, fahrenheit}) {
            MemoryCard card;
            card.setTemperatureUnit(unit);
            card.setText(check.field, check.replacement);
            EXPECT_TRUE(inRange(card, check)) << fieldName(check.field);
        }
    }
}

} // namespace
