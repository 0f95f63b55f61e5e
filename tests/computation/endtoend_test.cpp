/*
 * Runs computeTOLD on whole cards against the chart files of shippedFolder() and compares what the
 * card then shows with texts read off those charts. Each case in the table pairs the inputs of one
 * card with the field texts and message boxes expected from it. The test builds a new in-memory
 * card and sink for each case, sets units and conditions, computes once, and then checks fields
 * and boxes. A changed value in a shipped chart can therefore fail a case although no code has
 * changed.
 */
#include "computation/told.h"
#include "tests/support/fixturefolder.h"
#include "tests/support/memorycard.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Whole cards computed from the shipped Resources folder. The expected texts were read off
// the chart files by hand: the record and item named beside each.

constexpr const char* cflWarning =
    "Critical Field Length exceeds available runway length. You should either unload some "
    "cargo or fuel or apply Maximum Effort performance values";

// Expected texts are compared exactly, blanks included: a torque from the chart is " 18230", while
// the value shown below the chart is "19600" without the blank.
struct Card
{
    const char* name;
    TemperatureUnit temperatureUnit;
    WeightUnit weightUnit;
    // Fields not listed here keep whatever a new MemoryCard holds.
    std::vector<std::pair<Field, const char*>> conditions;
    // A field missing from this list is not checked. txtPA can be a condition and a result at
    // once, because computing rewrites it: "2500" becomes " 2000".
    std::vector<std::pair<Field, const char*>> results;
    // The complete list of box texts in the order they appear, so a missing, extra or swapped box
    // fails the case.
    std::vector<std::string> boxes;
};

// The cases differ in which boxes they raise. With a field length of 6110 against a 6000 ft runway
// the warning appears; with 8340 against 9000 it does not, but 72000 kg brings the two weight
// messages, worded in kilograms. The untouched card sets no runway length and still expects the
// field length warning.
std::vector<Card> cards()
{
    return {
        {"untouched card",
         TemperatureUnit::Celsius,
         WeightUnit::Pounds,
         {},
         {
             {Field::txtPA, " 0"},
             {Field::picTRQ, "19600"}, // 0 degrees is below the torque chart
             {Field::picTRQCopy, "19600"},
             {Field::txtTOF, "0.9"},     // TOF.txt record "0", item 2
             {Field::txtCFL, "3290"},    // UCFL.txt record "0.9", item 2 (110000 lb)
             {Field::picVMCG, "95/106"}, // record "0", item 2 of GMCS_W.txt and GMCS_WO.txt
             {Field::picVMCA, " 105 "},
             {Field::picVMCA_OGE, " 110 "},
             {Field::picVMCA2_OGE, " 139 "},
             {Field::picTO, " 90 "}, // TO_OC_SPD.txt record "80000"
             {Field::picOBST, " 93 "},
             {Field::txtAPP100, " 105"}, // LAND_SPD.txt record "92000"
             {Field::txtTHR100, "95"},
             {Field::txtTD100, "87"},
             {Field::txtAPP50, " 110"},
             {Field::txtTHR50, "100"},
             {Field::txtTD50, "92"},
             {Field::txtAPP0, " 114"},
             {Field::txtTHR0, "104"},
             {Field::txtTD0, "96"},
         },
         {cflWarning}},
        {"warm day, 2500 ft, 130000 lb, 6000 ft runway",
         TemperatureUnit::Celsius,
         WeightUnit::Pounds,
         {{Field::txtOAT, "25"},
          {Field::txtPA, "2500"},
          {Field::txtGRWT, "130000"},
          {Field::txtLENGTH, "6000"}},
         {
             {Field::txtPA, " 2000"},
             {Field::picTRQ, " 18230"}, // torque.txt record "25", item 4 (2000 ft)
             {Field::picTRQCopy, " 18230"},
             {Field::txtTOF, "1.4"},     // TOF.txt record "24", item 4
             {Field::txtCFL, "6110"},    // UCFL.txt record "1.4", item 6 (130000 lb)
             {Field::picVMCG, "91/102"}, // record "20", item 4
             {Field::picVMCA, " 101 "},
             {Field::picVMCA_OGE, " 107 "},
             {Field::picVMCA2_OGE, " 134 "},
             {Field::picTO, " 120 "}, // TO_OC_SPD.txt record "130000"
             {Field::picOBST, " 125 "},
             {Field::txtAPP100, " 123"}, // LAND_SPD.txt record "130000"
             {Field::txtTHR100, "113"},
             {Field::txtTD100, "104"},
             {Field::txtAPP50, " 129"},
             {Field::txtTHR50, "119"},
             {Field::txtTD50, "109"},
             {Field::txtAPP0, " 134"},
             {Field::txtTHR0, "124"},
             {Field::txtTD0, "114"},
         },
         {cflWarning}},
        {"hot day in Fahrenheit, 3500 ft, 72000 kg, 9000 ft runway",
         TemperatureUnit::Fahrenheit,
         WeightUnit::Kilograms,
         {{Field::txtOAT, "100"}, // 38 degrees Celsius
          {Field::txtPA, "3500"},
          {Field::txtGRWT, "72000"}, // 158731 lb
          {Field::txtLENGTH, "9000"}},
         {
             {Field::txtPA, " 3000"},
             {Field::picTRQ, " 16520"}, // torque.txt record "38", item 5 (3000 ft)
             {Field::picTRQCopy, " 16520"},
             {Field::txtTOF, "1.8"},     // TOF.txt record "38", item 5
             {Field::txtCFL, "8340"},    // UCFL.txt record "1.8", item 8 (140000 lb)
             {Field::picVMCG, "90/100"}, // record "30", item 5
             {Field::picVMCA, " 100 "},
             {Field::picVMCA_OGE, " 105 "},
             {Field::picVMCA2_OGE, " 131 "},
             {Field::picTO, " 134 "}, // TO_OC_SPD.txt record "156000"
             {Field::picOBST, " 140 "},
             {Field::txtAPP100, " 133"}, // LAND_SPD.txt record "154000"
             {Field::txtTHR100, "123"},
             {Field::txtTD100, "113"},
             {Field::txtAPP50, " 139"},
             {Field::txtTHR50, "129"},
             {Field::txtTD50, "119"},
             {Field::txtAPP0, " 145"},
             {Field::txtTHR0, "135"},
             {Field::txtTD0, "124"},
         },
         {"Gross Weight exceeds normal limits. All performance values computed for 70760 kg GRWT",
          "Gross Weight exceeds normal limits. Landing performance values computed for 69853 kg "
          "GRWT"}},
    };
}

TEST(EndToEnd, ComputesWholeCardsFromTheShippedCharts)
{
    // The vector returned by cards() lives until the loop ends, so the reference to its element
    // stays valid in the body.
    for (const Card& c : cards()) {
        SCOPED_TRACE(c.name);
        // Card and sink are made anew for each case, so no text or box of an earlier card can
        // satisfy a later check.
        MemoryCard card;
        RecordingSink sink;
        card.setTemperatureUnit(c.temperatureUnit);
        card.setWeightUnit(c.weightUnit);
        for (const auto& [field, text] : c.conditions)
            card.setText(field, text);
        // The checks below read card and sink directly, so the context has to work on these two
        // objects and not on copies.
        ToldContext context{card, sink, NumberFormat{}, shippedFolder()};
        computeTOLD(context);

        for (const auto& [field, text] : c.results)
            EXPECT_EQ(card.text(field), text) << fieldName(field);
        // Only the texts are gathered; icon and title of a box are not compared here.
        std::vector<std::string> boxes;
        for (const auto& box : sink.boxes)
            boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.boxes);
    }
}

} // namespace
