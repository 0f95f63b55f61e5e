#include "fixturefolder.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace {

constexpr const char* rootVariable = "TOLD_FIXTURE_ROOT";

// The folder that holds every fixture folder of a test program. The process that makes it
// owns it and removes it, with all it still holds, when it ends. A death-test child inherits
// the name through the environment and makes its fixture folders inside it: the child may end
// at once, with no clean-up of its own, and its parent then removes them with its own.
class FixtureRoot
{
public:
    FixtureRoot()
    {
        if (const char* inherited = std::getenv(rootVariable)) {
            m_path = inherited;
            return;
        }
        m_owner = ::getpid();
        m_path =
            std::filesystem::temp_directory_path() / ("told-fixture-" + std::to_string(m_owner));
        ::setenv(rootVariable, m_path.c_str(), 1);
    }
    // A forked child that ends through exit() runs this too; only the owner removes.
    ~FixtureRoot()
    {
        if (m_owner != ::getpid())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    FixtureRoot(const FixtureRoot&) = delete;
    FixtureRoot& operator=(const FixtureRoot&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    ::pid_t m_owner = 0;
};

const FixtureRoot& fixtureRoot()
{
    static const FixtureRoot root;
    return root;
}

// Made before main, while the program has a single thread, so that setting the environment
// races with nothing.
[[maybe_unused]] const FixtureRoot& madeBeforeMain = fixtureRoot();

} // namespace

FixtureFolder::FixtureFolder()
{
    static std::atomic<int> counter{0};
    m_folder =
        fixtureRoot().path() / (std::to_string(::getpid()) + "-" + std::to_string(counter++));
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
