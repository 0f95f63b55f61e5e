#include "cardfixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(GrossWeight, EachKeystrokeInTheFuelWeightRecomputesTheSum)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.window.setText(Field::txtFUELWT, "");
    ChangeLog log(card, {"txtGRWT"});
    card.typeInto(Field::txtFUELWT, "5000");
    EXPECT_EQ(log.changes, (std::vector<std::string>{"txtGRWT=75605", "txtGRWT=75650",
                                                     "txtGRWT=76100", "txtGRWT=80600"}));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(card.box(Field::txtFUELWT), Qt::Key_Backspace);
    EXPECT_EQ(card.text(Field::txtFUELWT), "");
    EXPECT_EQ(card.text(Field::txtGRWT), "75600");
}

struct SumRow
{
    const char* operating;
    const char* fuel;
    const char* cargo;
    const char* gross;
};

// Written into the cargo weight last, so its change forms the sum.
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
    CardWindow card;
    for (const SumRow& row : sumRows) {
        SCOPED_TRACE(row.gross);
        card.window.setText(Field::txtOPERWT, row.operating);
        card.window.setText(Field::txtFUELWT, row.fuel);
        card.window.setText(Field::txtCARGOWT, row.cargo);
        EXPECT_EQ(card.text(Field::txtGRWT), row.gross);
    }
}

TEST(GrossWeight, TheOperatingWeightAndTheCargoWeightRecomputeItToo)
{
    CardWindow card;
    ASSERT_TRUE(card.active);
    card.window.setText(Field::txtOPERWT, "");
    card.typeInto(Field::txtOPERWT, "70000");
    EXPECT_EQ(card.text(Field::txtGRWT), "70000");
    card.window.setText(Field::txtCARGOWT, "");
    card.typeInto(Field::txtCARGOWT, "25");
    EXPECT_EQ(card.text(Field::txtGRWT), "70025");
}

TEST(GrossWeight, ATypedGrossWeightStaysUntilTheNextWeightChange)
{
    CardWindow card;
    card.window.setText(Field::txtGRWT, "99999");
    EXPECT_EQ(card.text(Field::txtGRWT), "99999");
    card.window.setText(Field::txtFUELWT, "10");
    EXPECT_EQ(card.text(Field::txtGRWT), "75610");
}

} // namespace
