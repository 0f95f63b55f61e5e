// Feeds arbitrary bytes to the number reading and the text forms, and, written as a file of
// the Resources folder, to the item reader and the chart loader. Every outcome is either a
// value or a ResourceError; the sanitizers catch the rest.
#include "computation/charttable.h"
#include "computation/itemreader.h"
#include "computation/numberforms.h"
#include "computation/resources.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

// One folder for the whole run, removed at exit. It is never destroyed itself, so the exit
// handler can still use it.
const std::filesystem::path& fuzzFolder()
{
    static const std::filesystem::path* const folder = [] {
        const auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                                     ("told-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*path / "Resources");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(fuzzFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

void checkNumber(std::string_view text)
{
    const double value = numericValue(text);
    if (!std::isfinite(value))
        std::abort();
    const std::string plain = plainNumberText(value);
    const double back = numericValue(plain);
    if (std::fabs(value) >= 1e-300 && std::fabs(back - value) > 1e-14 * std::fabs(value))
        std::abort();
    const NumberFormat format{",", false, ".", "~"};
    numberText(saturatingSingle(value));
    printedNumberText(saturatingInt16(value), format);
    printedNumberText(saturatingInt32(value), format);
    oneDecimalText(saturatingSingle(value), format);
    roundHalfEven(value);
}

void readAllItems(const std::filesystem::path& path)
{
    try {
        ItemReader reader(path);
        bool number = false;
        while (!reader.atEnd()) {
            number = !number;
            if (number) {
                try {
                    reader.readNumber();
                } catch (const ResourceError& error) {
                    if (error.kind() != ResourceErrorKind::TypeMismatch)
                        std::abort();
                }
            } else {
                reader.readItem();
            }
        }
        reader.close();
    } catch (const ResourceError&) {
        std::abort(); // the file exists and atEnd guards every read
    }
}

template <typename T> void loadChart(const ChartFile<T>& chart)
{
    try {
        loadChartTable(chart, fuzzFolder());
    } catch (const ResourceError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkNumber(input);

    const auto path = resourcePath("UCFL.txt", fuzzFolder());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(input.data(), std::streamsize(input.size()));
    }
    readAllItems(path);
    loadChart(charts::UCFL);
    std::filesystem::copy_file(path, resourcePath("LAND_SPD.txt", fuzzFolder()),
                               std::filesystem::copy_options::overwrite_existing);
    loadChart(charts::LAND_SPD);
    return 0;
}
