/*
 * Runs updateGrossWeight on a fresh card for each row and compares the whole list of recorded
 * writes, so one write to txtGRWT and no other is accepted.
 */
#include "computation/grossweight.h"
#include "tests/support/memorycard.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct SumRow
{
    const char* operating;
    const char* fuel;
    const char* cargo;
    const char* gross;
};

// Letters after digits end the number, a blank between digits is skipped and text without a number
// adds 0: 75600 + 1000 + 12 gives 76612.
constexpr std::array<SumRow, 8> sumRows = {{
    {"75600", "1000.5", "000", "76600.5"},
    {"75600", "abc", "000", "75600"},
    {"75600", "", "", "75600"},
    {"75600", "1 000", "12abc", "76612"},
    {"-80000", "1000", "", "-79000"},
    {"12345678", "0", "0", "1.234568E+07"},
    // Beyond the single-precision range the largest single-precision number stands.
    {"1E39", "0", "0", "3.402823E+38"},
    {"-1E308", "-1E308", "-1E308", "-3.402823E+38"},
}};

TEST(GrossWeight, SumOfTheThreeWeightsInSinglePrecision)
{
    for (const SumRow& row : sumRows) {
        SCOPED_TRACE(row.gross);
        MemoryCard card;
        card.setText(Field::txtOPERWT, row.operating);
        card.setText(Field::txtFUELWT, row.fuel);
        card.setText(Field::txtCARGOWT, row.cargo);
        // Keeps the setup's own writes out of the comparison.
        card.writes.clear();
        updateGrossWeight(card);
        EXPECT_EQ(card.writes, std::vector<std::string>{std::string("txtGRWT=") + row.gross});
    }
}

} // namespace
