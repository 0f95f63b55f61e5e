#include "computation/itemreader.h"
#include "computation/resources.h"
#include "tests/support/fixturefolder.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The cell each item of a file converts to, in order; nothing where the item overflows.
template <typename T> std::vector<std::optional<T>> cellsOf(const std::vector<std::string>& items)
{
    FixtureFolder fixture;
    std::string text;
    for (const auto& item : items)
        text += item + ",";
    fixture.write("numbers.txt", text);
    ItemReader reader(resourcePath("numbers.txt", fixture.folder()));
    std::vector<std::optional<T>> cells;
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            cells.push_back(reader.readNumber<T>());
        } catch (const ResourceError& error) {
            EXPECT_EQ(error.kind(), ResourceErrorKind::Overflow) << items[i];
            cells.push_back(std::nullopt);
        }
    }
    return cells;
}

template <typename T> struct CellCase
{
    std::string item;
    std::optional<T> cell; // nothing: an Overflow
};

template <typename T> void expectCells(const std::vector<CellCase<T>>& cases)
{
    std::vector<std::string> items;
    for (const auto& c : cases)
        items.push_back(c.item);
    const auto cells = cellsOf<T>(items);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].item.size() > 60 ? cases[i].item.substr(0, 60) + "..."
                                               : cases[i].item);
        ASSERT_EQ(cells[i].has_value(), cases[i].cell.has_value());
        if (cells[i]) {
            EXPECT_EQ(*cells[i], *cases[i].cell);
            EXPECT_EQ(std::signbit(double(*cells[i])), std::signbit(double(*cases[i].cell)));
        }
    }
}

// Each item is rounded once, from its own digits, to the nearest single. Reading it into a
// double first would round twice and miss the items just beside a half.
TEST(ItemReaderNumbers, SingleCellsRoundOnceFromTheDigits)
{
    expectCells<float>({
        {"4500.1", 4500.1f},
        {"-0.25", -0.25f},
        {"-0", -0.0f},
        {"0.1000000000000000055511151231257827", 0.1f},
        // 8388608.5 lies halfway between two singles, 16777217 too.
        {"8388608.5", 8388608.0f},
        {"8388608.5000000001", 8388609.0f},
        {"8388609.4999999999", 8388609.0f},
        {"16777217", 16777216.0f},
        {"16777217.000000000000000001", 16777218.0f},
        {"16777218.999999999999999999", 16777218.0f},
        {"0.0000000001", 1e-10f},
        {"0.00000000001", 1e-11f},
        {"12345678901234567890", 12345678901234567890.0f},
        // The largest single written out in full, the item that rounds to it, and the
        // last items below and at the rounding limit, halfway to the next power of two.
        {"340282346638528859811704183484516925440", FLT_MAX},
        {"340282350000000000000000000000000000000", FLT_MAX},
        {"-340282356779733661637539395458142568447.99", -FLT_MAX},
        {"340282356779733661637539395458142568448", std::nullopt},
        {"1" + std::string(400, '0'), std::nullopt},
        // Below the smallest single: zero with the item's sign, not a failure.
        {"0.000000000000000000000000000000000000000000001401298464324817", 1e-45f},
        {"0." + std::string(400, '0') + "1", 0.0f},
        {"-0." + std::string(50, '0') + "1", -0.0f},
    });
}

// A whole-number cell takes the nearest whole number, a half to the even neighbour, judged on
// every digit of the item; only then must it fit 16 bits.
TEST(ItemReaderNumbers, WholeCellsRoundOnceFromTheDigits)
{
    expectCells<std::int16_t>({
        {"150.5", 150},
        {"151.5", 152},
        {"150.50000000000001", 151},
        {"150.49999999999999999", 150},
        {"150.5" + std::string(30, '0'), 150},
        {"150.5" + std::string(30, '0') + "1", 151},
        {"151.4" + std::string(30, '9'), 151},
        {"000000000000000000000000000151.5", 152},
        {"0.5", 0},
        {"-0.5", 0},
        {"-2.5", -2},
        {"-0." + std::string(30, '0') + "1", 0},
        {"32767.4", 32767},
        {"32767.49999999999999999999", 32767},
        {"32767.5", std::nullopt},
        {"32766.5", 32766},
        {"-32768.5", -32768},
        {"-32768.50000000000000000001", std::nullopt},
        {"-32769", std::nullopt},
        {"40000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1" + std::string(400, '0') + ".5", std::nullopt},
    });
}

// Random number items of up to 38 digits (all below the largest single), half of them on the quick
// road of short items and half on the long one, each against the C library's correctly rounded
// strtof.
TEST(ItemReaderNumbers, SingleCellsAgreeWithStrtof)
{
    std::mt19937 random(20240611);
    std::vector<std::string> items;
    for (int n = 0; n < 4000; ++n) {
        const int digits = 1 + int(random() % (n % 2 == 0 ? 9 : 38));
        std::string item = random() % 4 == 0 ? "-" : "";
        const int point = int(random() % (digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point && i > 0)
                item += '.';
            item += char('0' + random() % 10);
        }
        items.push_back(item);
    }
    const auto cells = cellsOf<float>(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ASSERT_TRUE(cells[i]) << items[i];
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*cells[i]),
                  std::bit_cast<std::uint32_t>(std::strtof(items[i].c_str(), nullptr)))
            << items[i];
    }
}

} // namespace
