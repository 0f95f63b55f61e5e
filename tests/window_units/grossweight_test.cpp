/*
 * Checks that the gross weight is the sum of the operating, fuel and cargo weights, recomputed on
 * each change of one of them.
 */
#include "tests/support/windowfixture.h"

#include <gtest/gtest.h>

namespace {

using GrossWeight = WindowTest<WindowStart::SplashClosed>;

// The fuel weight is emptied before the log starts, so just the typing is logged: 5, 50, 500 and
// 5000 on top of 75600. An empty weight counts as zero.
TEST_F(GrossWeight, EachKeystrokeInTheFuelWeightRecomputesTheSum)
{
    window->setText(Field::txtFUELWT, "");
    ChangeLog log(*window, {"txtGRWT"});
    typeInto(Field::txtFUELWT, "5000");
    EXPECT_EQ(log.changes, (std::vector<std::string>{"txtGRWT=75605", "txtGRWT=75650",
                                                     "txtGRWT=76100", "txtGRWT=80600"}));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(textBox(Field::txtFUELWT), Qt::Key_Backspace);
    EXPECT_EQ(text(Field::txtFUELWT), "");
    EXPECT_EQ(text(Field::txtGRWT), "75600");
}

TEST_F(GrossWeight, TheOperatingWeightAndTheCargoWeightRecomputeItToo)
{
    window->setText(Field::txtOPERWT, "");
    typeInto(Field::txtOPERWT, "70000");
    EXPECT_EQ(text(Field::txtGRWT), "70000");
    window->setText(Field::txtCARGOWT, "");
    typeInto(Field::txtCARGOWT, "25");
    EXPECT_EQ(text(Field::txtGRWT), "70025");
}

// The sum overwrites a typed value: 75600 + 10 + 0 = 75610.
TEST_F(GrossWeight, ATypedGrossWeightStaysUntilTheNextWeightChange)
{
    window->setText(Field::txtGRWT, "99999");
    EXPECT_EQ(text(Field::txtGRWT), "99999");
    window->setText(Field::txtFUELWT, "10");
    EXPECT_EQ(text(Field::txtGRWT), "75610");
}

} // namespace
