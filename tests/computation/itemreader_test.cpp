/*
 * Checks how ItemReader splits a text file into items, converts them to numbers and reports
 * failures. Most tests write a small file into a FixtureFolder, open it through resourcePath and
 * read it in order, since the reader moves forward one item per read. Two helpers carry much of
 * the work: allItems turns a whole file into a list for the splitting tables, and failureOf turns
 * a thrown ResourceError into its kind. The remaining tests cover what may be opened at all, large
 * files, and how long the file descriptor is held.
 */
#include "computation/itemreader.h"
#include "computation/resources.h"
#include "tests/support/fixturefolder.h"
#include "tests/support/pipeguard.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every item of a file, read until atEnd.
std::vector<std::string> allItems(std::string_view contents)
{
    FixtureFolder fixture;
    fixture.write("items.txt", contents);
    ItemReader reader(resourcePath("items.txt", fixture.folder()));
    std::vector<std::string> items;
    // The cap of 100 ends the loop even if atEnd never turned true; the list would then differ
    // from the expected one instead of the test hanging.
    while (!reader.atEnd() && items.size() < 100)
        items.push_back(reader.readItem());
    reader.close();
    return items;
}

using Items = std::vector<std::string>;

struct SplitCase
{
    const char* contents;
    Items items;
};

// A carriage return followed by a line feed is one line end, yet each of the two also ends an item
// alone. Blanks around an item are dropped and those inside it kept. The comma splits "1,5" in
// two, so it cannot serve as a decimal sign in a chart.
TEST(ItemReader, SplitsItemsAtCommasAndLineEnds)
{
    const auto cases = std::to_array<SplitCase>({
        {"a,b,c", {"a", "b", "c"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a,b\r\n", {"a", "b"}},
        {"a,b\n", {"a", "b"}},
        {"a,b\r", {"a", "b"}},
        {"1,5", {"1", "5"}},
        {"  a  ,\tb\t\r\n  c", {"a", "b", "c"}},
        {"a b c,d", {"a b c", "d"}},
        {"a,b   ", {"a", "b"}},
        {"a,   ", {"a"}},
        {"   ", {}},
        {"", {}},
    });
    for (const auto& c : cases)
        EXPECT_EQ(allItems(c.contents), c.items) << '"' << c.contents << '"';
}

// Quotes count only where an item begins. The separator after the closing quote belongs to the
// quoted item, so a quoted "a" followed by a line end and b gives two items with no empty one
// between.
TEST(ItemReader, QuotesKeepCommasAndBlanks)
{
    const auto cases = std::to_array<SplitCase>({
        {"\"x, y \",z", {"x, y ", "z"}},
        {"  \" a \"  ,b", {" a ", "b"}},
        {"\"a\"\r\nb", {"a", "b"}},
        {"\"\",b", {"", "b"}},
        {"\"two\nlines\",b", {"two\nlines", "b"}},
        // Whatever follows the closing quote up to the separator is dropped.
        {"\"a\"junk,b", {"a", "b"}},
        {"\"a\" \"b\"\nc", {"a", "c"}},
        // A quote that is never closed takes the rest of the file.
        {"a,\"open, to the end\n", {"a", "open, to the end\n"}},
        // A quote inside an item is an ordinary character.
        {"ab\"c,d\"", {"ab\"c", "d\""}},
    });
    for (const auto& c : cases)
        EXPECT_EQ(allItems(c.contents), c.items) << '"' << c.contents << '"';
}

// A separator ends the item before it and does not start another at the end of the file: "," is
// one empty item, not two. A comma directly before a line end does leave an empty item, so "a,\nb"
// has three.
TEST(ItemReader, EmptyItemsAndBlankLinesAreEmptyTexts)
{
    const auto cases = std::to_array<SplitCase>({
        {"a,,b", {"a", "", "b"}},
        {"a,\nb", {"a", "", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {",", {""}},
    });
    for (const auto& c : cases)
        EXPECT_EQ(allItems(c.contents), c.items) << '"' << c.contents << '"';
}

// Asking atEnd consumes nothing. The line end after "b" goes with that item, so the reader is at
// the end without a further empty read.
TEST(ItemReader, AtEndFollowsTheLastItem)
{
    FixtureFolder fixture;
    fixture.write("items.txt", "a\r\nb\r\n");
    ItemReader reader(resourcePath("items.txt", fixture.folder()));
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readItem(), "a");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readItem(), "b");
    EXPECT_TRUE(reader.atEnd());
}

// Runs the callable and returns the kind of the ResourceError it throws; an exception of another
// type passes through and fails the test.
template <typename Read> ResourceErrorKind failureOf(Read read)
{
    try {
        read();
    } catch (const ResourceError& error) {
        return error.kind();
    }
    // FAIL() returns without a value and cannot be used in this function, so the failure is
    // recorded and a kind returned. No caller here expects Overflow, so the caller's comparison
    // fails as well.
    ADD_FAILURE() << "no ResourceError";
    return ResourceErrorKind::Overflow;
}

TEST(ItemReader, ReadingPastTheLastItemFailsNamingTheFile)
{
    FixtureFolder fixture;
    fixture.write("items.txt", "a\n");
    const auto path = resourcePath("items.txt", fixture.folder());
    ItemReader reader(path);
    reader.readItem();
    try {
        reader.readItem();
        FAIL() << "read past the end";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.kind(), ResourceErrorKind::PastEndOfFile);
        EXPECT_EQ(error.path(), path);
    }
    fixture.write("empty.txt", "");
    ItemReader empty(resourcePath("empty.txt", fixture.folder()));
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(failureOf([&] { empty.readItem(); }), ResourceErrorKind::PastEndOfFile);
    // The end of the file is reported before any conversion is tried: an empty file gives
    // PastEndOfFile, not TypeMismatch. It also shows that a failed read leaves the reader at the
    // end.
    EXPECT_EQ(failureOf([&] { empty.readNumber<float>(); }), ResourceErrorKind::PastEndOfFile);
}

// The error carries the path as it was passed in, which lets a message name the file.
TEST(ItemReader, AMissingFileOrAFolderIsNotFound)
{
    FixtureFolder fixture;
    const auto missing = resourcePath("missing.txt", fixture.folder());
    try {
        ItemReader reader(missing);
        FAIL() << "opened a missing file";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.kind(), ResourceErrorKind::FileNotFound);
        EXPECT_EQ(error.path(), missing);
    }
    fixture.write("torque.txt", "1");
    // The name must match in case: torque.txt exists, Torque.txt does not.
    EXPECT_EQ(failureOf([&] { ItemReader reader(resourcePath("Torque.txt", fixture.folder())); }),
              ResourceErrorKind::FileNotFound);
    // Linux lets a folder be opened for reading, so a successful open alone does not prove that
    // the path is a chart.
    EXPECT_EQ(failureOf([&] { ItemReader reader(fixture.folder() / "Resources"); }),
              ResourceErrorKind::FileNotFound);
}

// Opening a named pipe the usual way would wait for a writer for good; a device or a pipe is
// no chart or page, so it fails at once as a missing file does.
TEST(ItemReader, APipeOrADeviceIsNotFoundAndNeverWaits)
{
    FixtureFolder fixture;
    const auto pipePath = resourcePath("torque.txt", fixture.folder());
    // Declared after the fixture, the guard is destroyed before the folder that holds its pipe.
    const PipeGuard pipe(pipePath);
    // An empty device and two that fill any buffer they are given.
    std::vector<std::filesystem::path> paths{pipePath};
    // The devices are reached through links inside the fixture folder, so the reader has to judge
    // what a link leads to and not the link itself.
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/urandom"}) {
        paths.push_back(fixture.folder() / std::filesystem::path(device).filename());
        std::filesystem::create_symlink(device, paths.back());
    }
    for (const auto& path : paths) {
        EXPECT_EQ(failureOf([&] { ItemReader reader(path); }), ResourceErrorKind::FileNotFound)
            << path;
    }
    // Checked after the loop, so that it covers the attempt to open the pipe.
    EXPECT_FALSE(pipe.released());
}

// Far larger than the first buffer, so the text is read in several reads into a buffer
// that grows; the last item must come out whole.
TEST(ItemReader, AFileLargerThanItsFirstBufferIsReadWhole)
{
    // The text is 588894 bytes: 488890 digits, 100000 commas and the four letters of "last", which
    // ends at the end of the file with no separator.
    FixtureFolder fixture;
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += std::to_string(i) + ',';
    text += "last";
    fixture.write("large.txt", text);
    ItemReader reader(resourcePath("large.txt", fixture.folder()));
    // Every whole number up to 16777216 is exact as a float, so exact comparison is right here.
    // ASSERT stops at the first wrong item, since all later ones would be shifted too.
    for (int i = 0; i < 100000; ++i)
        ASSERT_EQ(reader.readNumber<float>(), float(i)) << i;
    EXPECT_EQ(reader.readItem(), "last");
    EXPECT_TRUE(reader.atEnd());
}

TEST(ItemReader, ALinkToARegularFileIsThatFile)
{
    FixtureFolder fixture;
    fixture.write("target.txt", "a,b\n");
    std::filesystem::create_symlink("target.txt", resourcePath("link.txt", fixture.folder()));
    ItemReader reader(resourcePath("link.txt", fixture.folder()));
    EXPECT_EQ(reader.readItem(), "a");
    EXPECT_EQ(reader.readItem(), "b");
    EXPECT_TRUE(reader.atEnd());
}

TEST(ItemReader, ReadNumberTakesNumberItemsOnly)
{
    FixtureFolder fixture;
    fixture.write("numbers.txt", " 150.5 ,\"-7\",-0.25\r\n19600,+5,1E3,,abc,.5,5.\n");
    ItemReader reader(resourcePath("numbers.txt", fixture.folder()));
    EXPECT_EQ(reader.readNumber<float>(), 150.5f);
    EXPECT_EQ(reader.readNumber<std::int16_t>(), -7); // quotes are not part of the item
    EXPECT_EQ(reader.readNumber<float>(), -0.25f);
    EXPECT_EQ(reader.readNumber<std::int16_t>(), 19600);
    // The six items from "+5" to "5." are refused one by one. A refused item is still consumed;
    // otherwise every pass would meet "+5" again and atEnd would be false afterwards.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(failureOf([&] { reader.readNumber<float>(); }), ResourceErrorKind::TypeMismatch)
            << i;
    }
    EXPECT_TRUE(reader.atEnd());
}

// The function judges the text as given and trims nothing: " 5" is no number here, while the
// reader accepts " 150.5 " because it has dropped the blanks before.
TEST(IsNumberItem, OptionalMinusDigitsOptionalFraction)
{
    struct Case
    {
        const char* item;
        bool number;
    };
    constexpr auto cases = std::to_array<Case>({
        {"0", true},    {"19600", true}, {"-5", true},     {"1.5", true},    {"-0.25", true},
        {"007", true},  {"", false},     {"-", false},     {"+5", false},    {"1E3", false},
        {".5", false},  {"5.", false},   {"1.2.3", false}, {" 5", false},    {"5 ", false},
        {"--5", false}, {"abc", false},  {"0x10", false},  {"1 000", false},
    });
    for (const auto& c : cases)
        EXPECT_EQ(isNumberItem(c.item), c.number) << '"' << c.item << '"';
}

// Counts this process's descriptors through /proc, so it needs Linux. Iterating the folder takes a
// descriptor itself, which is included in every count; only differences between two calls mean
// anything.
std::size_t openFiles()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

TEST(ItemReader, TheFileStaysOpenUntilClose)
{
    FixtureFolder fixture;
    fixture.write("items.txt", "a,b");
    // Taken after the fixture has written its file, so the later counts differ only by what the
    // reader holds.
    const std::size_t before = openFiles();
    {
        ItemReader reader(resourcePath("items.txt", fixture.folder()));
        EXPECT_EQ(openFiles(), before + 1);
        reader.readItem();
        // Closing is allowed before the last item is read. The destructor then runs on a closed
        // reader and must not change the count again.
        reader.close();
        EXPECT_EQ(openFiles(), before);
    }
    {
        // Without a call to close, the destructor has to give the descriptor back.
        ItemReader reader(resourcePath("items.txt", fixture.folder()));
        EXPECT_EQ(openFiles(), before + 1);
    }
    EXPECT_EQ(openFiles(), before);
}

} // namespace
