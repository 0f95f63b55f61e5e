#include "checklist/checklistpage.h"

#include "computation/resources.h"
#include "tests/support/fixturefolder.h"
#include "tests/support/pipeguard.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

class RecordingPrinter : public LinePrinter
{
public:
    void clear() override
    {
        lines.clear();
        ++clears;
    }
    void printLine(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
    int clears = 0;
};

// "item 1" to "item <count>", one a line, so every printed line names its place in the file.
std::string numberedItems(int count)
{
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += "item " + std::to_string(k) + "\r\n";
    return text;
}

std::vector<std::string> numberedLines(int first, int last)
{
    std::vector<std::string> lines;
    for (int k = first; k <= last; ++k)
        lines.push_back("item " + std::to_string(k));
    return lines;
}

class ChecklistPage : public ::testing::Test
{
protected:
    void display(std::int16_t index = 0)
    {
        displayChecklistPage(index, left, right, fixture.folder());
    }

    FixtureFolder fixture;
    RecordingPrinter left;
    RecordingPrinter right;
};

} // namespace

TEST(ChecklistFileName, HasABlankBeforeTheIndex)
{
    EXPECT_EQ(checklistFileName(0), "check 0.txt");
    EXPECT_EQ(checklistFileName(9), "check 9.txt");
    EXPECT_EQ(checklistFileName(12), "check 12.txt");
}

struct ColumnCase
{
    int items;
    int leftLast;  // the left column shows items 1 to leftLast
    int rightLast; // the right column shows items 32 to rightLast (none when below 32)
};

class ChecklistColumns : public ChecklistPage, public ::testing::WithParamInterface<ColumnCase>
{
};

// A file that ends exactly after item 31 or 62 would fail if a read were tried past its end.
TEST_P(ChecklistColumns, FillsLeftThenRightUpToItem62)
{
    const ColumnCase c = GetParam();
    fixture.write("check 0.txt", numberedItems(c.items));
    display();
    EXPECT_EQ(left.lines, numberedLines(1, c.leftLast));
    EXPECT_EQ(right.lines, numberedLines(32, c.rightLast));
}

INSTANTIATE_TEST_SUITE_P(ItemCounts, ChecklistColumns,
                         ::testing::Values(ColumnCase{1, 1, 0}, ColumnCase{30, 30, 0},
                                           ColumnCase{31, 31, 0}, ColumnCase{32, 31, 32},
                                           ColumnCase{62, 31, 62}, ColumnCase{70, 31, 62}));

TEST_F(ChecklistPage, LastItemWithoutLineEndIsShown)
{
    fixture.write("check 0.txt", "Battery ON\nInverter ON");
    display();
    EXPECT_EQ(left.lines, (std::vector<std::string>{"Battery ON", "Inverter ON"}));
    EXPECT_TRUE(right.lines.empty());
}

// A comma ends an item, so the line below counts as two of the left column's 31 places and
// pushes the last item over to the right column; quotes keep a comma inside one line.
TEST_F(ChecklistPage, CommaSplitsALineAndQuotesKeepIt)
{
    std::string text = "Brakes, Set\n\"Flaps, 50 %\"\n" + numberedItems(29);
    fixture.write("check 0.txt", text);
    display();
    ASSERT_EQ(left.lines.size(), 31u);
    EXPECT_EQ(left.lines[0], "Brakes");
    EXPECT_EQ(left.lines[1], "Set");
    EXPECT_EQ(left.lines[2], "Flaps, 50 %");
    EXPECT_EQ(left.lines[30], "item 28");
    EXPECT_EQ(right.lines, (std::vector<std::string>{"item 29"}));
}

TEST_F(ChecklistPage, ReadsThePageFileOfTheIndex)
{
    fixture.write("check 0.txt", "Cockpit page\n");
    fixture.write("check 12.txt", "Before Leaving page\n");
    display(12);
    EXPECT_EQ(left.lines, (std::vector<std::string>{"Before Leaving page"}));
    display(0);
    EXPECT_EQ(left.lines, (std::vector<std::string>{"Cockpit page"}));
}

TEST_F(ChecklistPage, NameWithoutTheBlankIsNotFound)
{
    fixture.write("check12.txt", "Before Leaving page\n");
    try {
        display(12);
        FAIL() << "no error for a missing page file";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.kind(), ResourceErrorKind::FileNotFound);
        EXPECT_EQ(error.path().filename(), "check 12.txt");
    }
}

// A named pipe in place of a page file, opened the usual way, would wait for a writer for good;
// it fails at once, as a missing page file does, with both columns emptied.
TEST_F(ChecklistPage, APipeInPlaceOfThePageFileIsNotFound)
{
    fixture.write("check 3.txt", numberedItems(40));
    display(3);
    const auto path = resourcePath("check 4.txt", fixture.folder());
    const PipeGuard pipe(path);
    std::optional<ResourceError> failure;
    try {
        display(4);
    } catch (const ResourceError& error) {
        failure = error;
    }
    EXPECT_FALSE(pipe.released());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), ResourceErrorKind::FileNotFound);
    EXPECT_EQ(failure->path(), path);
    EXPECT_TRUE(left.lines.empty());
    EXPECT_TRUE(right.lines.empty());
}

// Displaying again starts both columns from the top, with the file read anew.
TEST_F(ChecklistPage, EachDisplayReplacesWhatWasShown)
{
    fixture.write("check 0.txt", numberedItems(40));
    display();
    fixture.write("check 0.txt", numberedItems(2));
    display();
    EXPECT_EQ(left.lines, numberedLines(1, 2));
    EXPECT_TRUE(right.lines.empty());
}

struct FailureCase
{
    const char* name;
    bool writeFile;
    ResourceErrorKind kind;
};

class ChecklistFailure : public ChecklistPage, public ::testing::WithParamInterface<FailureCase>
{
};

// Both columns are already empty when the error leaves the display.
TEST_P(ChecklistFailure, ThrowsAfterEmptyingBothColumns)
{
    const FailureCase c = GetParam();
    fixture.write("check 3.txt", numberedItems(40));
    display(3);
    if (c.writeFile)
        fixture.write("check 4.txt", "");
    try {
        display(4);
        FAIL() << "no error";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.kind(), c.kind);
    }
    EXPECT_TRUE(left.lines.empty());
    EXPECT_TRUE(right.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChecklistFailure,
    ::testing::Values(FailureCase{"Missing", false, ResourceErrorKind::FileNotFound},
                      FailureCase{"Empty", true, ResourceErrorKind::PastEndOfFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChecklistStepping, StopsAtBothEndsOfTheList)
{
    struct Step
    {
        std::int16_t from;
        std::optional<std::int16_t> next;
        std::optional<std::int16_t> previous;
    };
    const std::array steps{Step{0, 1, std::nullopt}, Step{1, 2, 0}, Step{11, 12, 10},
                           Step{12, std::nullopt, 11}};
    for (const Step& s : steps) {
        EXPECT_EQ(nextPageIndex(s.from), s.next) << "from " << s.from;
        EXPECT_EQ(previousPageIndex(s.from), s.previous) << "from " << s.from;
    }
}
