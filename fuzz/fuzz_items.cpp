// Feeds arbitrary bytes to the number reading and the text forms, and, written as a file of
// the Resources folder, to the item reader and the chart loader. Every outcome is either a
// value or a ResourceError; the sanitizers catch the rest. Every item the reader converts to
// a cell is converted again by a plain reference, written straight from the rules, and any
// difference stops the run.
#include "computation/charttable.h"
#include "computation/itemreader.h"
#include "computation/numberforms.h"
#include "computation/resources.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

// One folder for the whole run, removed at exit. It is never destroyed itself, so the exit
// handler can still use it.
const std::filesystem::path& fuzzFolder()
{
    static const std::filesystem::path* const folder = [] {
        const auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                                     ("told-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*path / "Resources");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(fuzzFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

void checkNumber(std::string_view text)
{
    const double value = numericValue(text);
    if (!std::isfinite(value))
        std::abort();
    const std::string plain = plainNumberText(value);
    const double back = numericValue(plain);
    if (std::fabs(value) >= 1e-300 && std::fabs(back - value) > 1e-14 * std::fabs(value))
        std::abort();
    const NumberFormat format{",", false, ".", "~"};
    numberText(saturatingSingle(value));
    printedNumberText(saturatingInt16(value), format);
    printedNumberText(saturatingInt32(value), format);
    oneDecimalText(saturatingSingle(value), format);
    roundHalfEven(value);
}

// The reference conversion. What a cell gets from an item: its value, or the error.
template <typename T> struct Outcome
{
    std::optional<T> cell;
    std::optional<ResourceErrorKind> error;
};

bool digitsOnly(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A number item: an optional minus sign, digits, and optionally a point and more digits.
bool referenceIsNumber(std::string_view item)
{
    if (!item.empty() && item.front() == '-')
        item.remove_prefix(1);
    const std::size_t point = item.find('.');
    if (point == std::string_view::npos)
        return digitsOnly(item);
    return digitsOnly(item.substr(0, point)) && digitsOnly(item.substr(point + 1));
}

// The C library's strtof rounds the decimal number to the nearest single; a number that
// rounds beyond the largest single comes back as infinity.
Outcome<float> referenceSingle(std::string_view item)
{
    if (!referenceIsNumber(item))
        return {std::nullopt, ResourceErrorKind::TypeMismatch};
    const float value = std::strtof(std::string(item).c_str(), nullptr);
    if (std::isinf(value))
        return {std::nullopt, ResourceErrorKind::Overflow};
    return {value, std::nullopt};
}

// The whole part, then one more when the fraction is above one half, or exactly one half and
// the whole part is odd; then the sign, and the 16-bit range.
Outcome<std::int16_t> referenceWhole(std::string_view item)
{
    if (!referenceIsNumber(item))
        return {std::nullopt, ResourceErrorKind::TypeMismatch};
    const bool negative = item.front() == '-';
    if (negative)
        item.remove_prefix(1);
    const std::size_t point = item.find('.');
    std::string_view whole = item.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : item.substr(point + 1);
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    if (whole.size() > 6)
        return {std::nullopt, ResourceErrorKind::Overflow};
    long value = std::stol(std::string(whole));
    if (!fraction.empty()) {
        const bool halfExactly =
            fraction.front() == '5' && fraction.find_first_not_of('0', 1) == std::string::npos;
        if (fraction.front() > '5' || (fraction.front() == '5' && !halfExactly) ||
            (halfExactly && value % 2 == 1))
            ++value;
    }
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767)
        return {std::nullopt, ResourceErrorKind::Overflow};
    return {static_cast<std::int16_t>(value), std::nullopt};
}

template <typename T> Outcome<T> readerOutcome(ItemReader& reader)
{
    try {
        return {reader.readNumber<T>(), std::nullopt};
    } catch (const ResourceError& error) {
        return {std::nullopt, error.kind()};
    }
}

std::uint32_t bitsOf(float x)
{
    return std::bit_cast<std::uint32_t>(x);
}
std::uint32_t bitsOf(std::int16_t x)
{
    return std::uint16_t(x);
}

template <typename T>
void expectSame(const Outcome<T>& read, const Outcome<T>& reference, const std::string& item)
{
    const bool same = read.error == reference.error &&
                      read.cell.has_value() == reference.cell.has_value() &&
                      (!read.cell || bitsOf(*read.cell) == bitsOf(*reference.cell));
    if (same)
        return;
    std::fprintf(stderr, "item \"%s\" (%s cell): the reader and the reference differ\n",
                 item.c_str(), sizeof(T) == 4 ? "single" : "whole-number");
    std::abort();
}

// Three readers walk the file in step: one takes each item as text, the others convert it to
// a single-precision and to a whole-number cell, and both conversions must match the
// reference conversion of that text.
void compareConversions(const std::filesystem::path& path)
{
    try {
        ItemReader texts(path);
        ItemReader singles(path);
        ItemReader wholes(path);
        while (!texts.atEnd()) {
            const std::string item = texts.readItem();
            expectSame(readerOutcome<float>(singles), referenceSingle(item), item);
            expectSame(readerOutcome<std::int16_t>(wholes), referenceWhole(item), item);
        }
        if (!singles.atEnd() || !wholes.atEnd())
            std::abort();
    } catch (const ResourceError&) {
        std::abort(); // the file exists and atEnd guards every read
    }
}

template <typename T> void loadChart(const ChartFile<T>& chart)
{
    try {
        loadChartTable(chart, fuzzFolder());
    } catch (const ResourceError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkNumber(input);

    const auto path = resourcePath("UCFL.txt", fuzzFolder());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(input.data(), std::streamsize(input.size()));
    }
    compareConversions(path);
    loadChart(charts::UCFL);
    std::filesystem::copy_file(path, resourcePath("LAND_SPD.txt", fuzzFolder()),
                               std::filesystem::copy_options::overwrite_existing);
    loadChart(charts::LAND_SPD);
    return 0;
}
