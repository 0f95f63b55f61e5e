/*
 * Checks that chart files are looked up in a Resources folder beside the running program, and that
 * a resource error carries its kind, its path and a readable message.
 */
#include "computation/resources.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(ProgramFolder, IsTheFolderOfTheProgramNotTheWorkingDirectory)
{
    // The /proc/self/exe link gives the program's real path on Linux, independent of the code
    // under test.
    const auto program = std::filesystem::canonical("/proc/self/exe");
    const auto working = std::filesystem::current_path();
    // Moving elsewhere first makes a lookup based on the working directory give a different
    // answer.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    const auto folder = programFolder();
    // The working directory belongs to the whole process, so it is put back before the checks and
    // later tests start where they expect.
    std::filesystem::current_path(working);
    EXPECT_EQ(folder, program.parent_path());
    EXPECT_TRUE(std::filesystem::exists(resourcePath("torque.txt")));
}

TEST(ResourcePath, ProgramFolderThenResourcesThenTheNameAsWritten)
{
    EXPECT_EQ(resourcePath("TOF.txt", "/opt/card"),
              std::filesystem::path("/opt/card/Resources/TOF.txt"));
    EXPECT_EQ(resourcePath("check 0.txt", "/opt/card"),
              std::filesystem::path("/opt/card/Resources/check 0.txt"));
    EXPECT_EQ(resourcePath("torque.txt"), programFolder() / "Resources" / "torque.txt");
}

TEST(ResourceError, NamesTheErrorAndTheFile)
{
    struct Case
    {
        ResourceErrorKind kind;
        const char* text;
    };
    constexpr auto cases = std::to_array<Case>({
        {ResourceErrorKind::FileNotFound, "File not found: /opt/card/Resources/torque.txt"},
        {ResourceErrorKind::PastEndOfFile,
         "Input past end of file: /opt/card/Resources/torque.txt"},
        {ResourceErrorKind::TypeMismatch, "Type mismatch: /opt/card/Resources/torque.txt"},
        {ResourceErrorKind::Overflow, "Overflow: /opt/card/Resources/torque.txt"},
    });
    for (const auto& c : cases) {
        // The message must be the same from resourceErrorText and from what().
        const ResourceError error(c.kind, "/opt/card/Resources/torque.txt");
        EXPECT_EQ(resourceErrorText(error), c.text);
        EXPECT_EQ(std::string(error.what()), c.text);
        EXPECT_EQ(error.kind(), c.kind);
        EXPECT_EQ(error.path(), std::filesystem::path("/opt/card/Resources/torque.txt"));
    }
}

} // namespace
