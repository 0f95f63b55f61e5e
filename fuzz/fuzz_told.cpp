// The whole Compute TOLD on the shipped charts, from a card whose every text box holds any
// bytes, with both unit selections and the Apply state taken from the input too. The shipped
// charts never fail; no result may read as infinity or not-a-number; the sanitizers and the
// tables' index checks catch the rest.
//
// The input, as FuzzedDataProvider splits it: its last three bytes choose, from the end,
// kilograms, Fahrenheit and a pending Apply (odd: yes); the bytes before give the texts of the
// card's text boxes in field order (txtPA, txtOAT, ... txtGRWT, then the result text boxes),
// each ended by a backslash and a blank. The seeds in seeds-told/ are cards written so.
#include "computation/resources.h"
#include "computation/told.h"
#include "tests/support/memorycard.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(std::string_view what, std::string_view detail)
{
    std::fprintf(stderr, "%.*s: %.*s\n", int(what.size()), what.data(), int(detail.size()),
                 detail.data());
    std::abort();
}

bool holdsInfOrNan(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// Fills every text box of the card, the conditions first, from the input.
void typeTexts(MemoryCard& card, FuzzedDataProvider& input)
{
    for (int i = 0; i < fieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        if (!isPictureBox(field))
            card.setText(field, input.ConsumeRandomLengthString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    MemoryCard card;
    card.setWeightUnit(input.ConsumeBool() ? WeightUnit::Kilograms : WeightUnit::Pounds);
    card.setTemperatureUnit(input.ConsumeBool() ? TemperatureUnit::Fahrenheit
                                                : TemperatureUnit::Celsius);
    card.setApplyShown(input.ConsumeBool());
    typeTexts(card, input);
    card.writes.clear();

    RecordingSink messages;
    ToldContext context{card, messages, NumberFormat{}, TOLD_SOURCE_DIR};
    try {
        computeTOLD(context);
    } catch (const ResourceError& error) {
        fail("a shipped chart failed", resourceErrorText(error));
    }
    // Each write reads "<field>=<text>", "<field>+<line>" or "<field> clear".
    for (const std::string& write : card.writes) {
        if (holdsInfOrNan(write))
            fail("a result reads as infinity or not-a-number", write);
    }
    return 0;
}
