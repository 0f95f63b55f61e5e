#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh program folder with an empty Resources folder, removed when the fixture goes. Tests
// write the chart or page files they need into it. Every fixture folder of a test program,
// those of its death-test children included, lies in one folder of the temporary directory
// that the program removes when it ends.
class FixtureFolder
{
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    // The folder to pass where the program's folder is expected.
    const std::filesystem::path& folder() const { return m_folder; }
    // Writes <folder>/Resources/<name> with exactly the given bytes.
    void write(std::string_view name, std::string_view contents) const;
    void remove(std::string_view name) const;
    // Copies one shipped file of the source tree's Resources folder into the fixture.
    void copyShipped(std::string_view name) const;

private:
    std::filesystem::path m_folder;
};

// The source tree's Resources folder lies in this program folder.
std::filesystem::path shippedFolder();
