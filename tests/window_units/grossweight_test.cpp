#include "cardfixture.h"

#include <gtest/gtest.h>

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
