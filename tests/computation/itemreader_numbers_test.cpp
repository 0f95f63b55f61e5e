#include "computation/itemreader.h"
#include "computation/numberforms.h"
#include "computation/resources.h"
#include "tests/support/fixturefolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The reader takes short number items by a quicker road than numericValue; both must give the
// same double, bit for bit, for every number item.
TEST(ItemReaderNumbers, ReadsEveryNumberItemAsNumericValueDoes)
{
    std::vector<std::string> items = {
        "0",
        "-0",
        "0.0",
        "-0.0",
        "0.1",
        "0.6",
        "2.2046",
        "4500.1",
        "-32768",
        "32767.5",
        "123456789012345",
        "1234567890123456",
        "0.000000000000001",
        "9007199254740993",
        "1.7976931348623157",
        "000000000000000000012.5",
        std::string(400, '9'),
        "0." + std::string(400, '0') + "1",
    };
    std::mt19937 random(20240611);
    for (int n = 0; n < 2000; ++n) {
        const int digits = 1 + int(random() % 18);
        std::string item = random() % 4 == 0 ? "-" : "";
        const int point = int(random() % (digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point && i > 0)
                item += '.';
            item += char('0' + random() % 10);
        }
        items.push_back(item);
    }

    FixtureFolder fixture;
    std::string text;
    for (const auto& item : items)
        text += item + ",";
    fixture.write("numbers.txt", text);
    ItemReader reader(resourcePath("numbers.txt", fixture.folder()));
    for (const auto& item : items) {
        SCOPED_TRACE(item.size() > 40 ? item.substr(0, 40) + "..." : item);
        ASSERT_TRUE(isNumberItem(item));
        const double read = reader.readNumber();
        const double expected = numericValue(item);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(std::signbit(read), std::signbit(expected));
    }
}

} // namespace
