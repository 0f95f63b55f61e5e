#include "fixturefolder.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

FixtureFolder::FixtureFolder()
{
    static std::atomic<int> counter{0};
    m_folder = std::filesystem::temp_directory_path() /
               ("told-fixture-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / "Resources");
}

FixtureFolder::~FixtureFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void FixtureFolder::write(std::string_view name, std::string_view contents) const
{
    std::ofstream out(m_folder / "Resources" / std::string(name), std::ios::binary);
    out << contents;
}

void FixtureFolder::remove(std::string_view name) const
{
    std::filesystem::remove(m_folder / "Resources" / std::string(name));
}

void FixtureFolder::copyShipped(std::string_view name) const
{
    std::filesystem::copy_file(shippedFolder() / "Resources" / std::string(name),
                               m_folder / "Resources" / std::string(name),
                               std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path shippedFolder()
{
    return TOLD_SOURCE_DIR;
}
