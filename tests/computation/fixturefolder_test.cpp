#include "tests/support/fixturefolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A death-test child can end at once, with no clean-up of its own: its fixture folder lies in
// the folder of the parent's fixtures, which the parent removes when it ends, so a run leaves
// nothing behind.
TEST(FixtureFolderDeathTest, ChildFolderLiesWithTheParentsFixtures)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const FixtureFolder parent;
    EXPECT_EXIT(
        {
            const FixtureFolder child;
            std::fprintf(stderr, "child in %s\n", child.folder().parent_path().c_str());
            std::fflush(stderr);
            std::quick_exit(0);
        },
        ::testing::ExitedWithCode(0),
        ::testing::HasSubstr("child in " + parent.folder().parent_path().string() + "\n"));
}

} // namespace
