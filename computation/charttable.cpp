#include "computation/charttable.h"

#include "computation/resources.h"

#include <array>
#include <deque>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The most values a record of any layout holds.
constexpr int maxValuesPerRecord = 16;

// A layout whose items do not cover exactly its columns would write outside the table.
template <typename T> void checkLayout(const ChartFile<T>& chart)
{
    const int values = chart.itemsPerRecord - 1;
    const bool fits =
        chart.bands.empty() ? values == chart.columns.size() : values == int(chart.bands.size());
    bool bandsInside = true;
    for (const IndexRange band : chart.bands)
        bandsInside = bandsInside && chart.columns.contains(band.first) &&
                      chart.columns.contains(band.last) && band.first <= band.last;
    if (!fits || !bandsInside || chart.records != chart.rows.size() || values > maxValuesPerRecord)
        throw std::invalid_argument("chart layout does not match its table");
}

} // namespace

// The paths of the last program folder asked for, built once for that folder. A deque keeps
// every path handed out in its place while more are added.
const std::filesystem::path& chartFilePath(std::string_view fileName,
                                           const std::filesystem::path& folder)
{
    struct Paths
    {
        std::filesystem::path::string_type folder;
        std::deque<std::pair<std::string, std::filesystem::path>> files;
    };
    thread_local Paths paths;
    if (paths.folder != folder.native()) {
        paths.folder = folder.native();
        paths.files.clear();
    }
    for (const auto& [name, path] : paths.files) {
        if (name == fileName)
            return path;
    }
    return paths.files.emplace_back(std::string(fileName), resourcePath(fileName, folder)).second;
}

template <typename T> ChartTable<T> loadChartTable(const ChartFile<T>& chart, ItemReader& reader)
{
    checkLayout(chart);
    ChartTable<T> table(chart.rows, chart.columns);
    std::array<T, maxValuesPerRecord> values;
    const std::span<T> record(values.data(), std::size_t(chart.itemsPerRecord - 1));
    for (int k = 0; k < chart.records; ++k) {
        const int row = chart.rows.first + k;
        reader.skipItem();
        // Without bands the values of a record are its row, column by column.
        if (chart.bands.empty()) {
            reader.readNumbers(table.row(row));
            continue;
        }
        reader.readNumbers(record);
        for (std::size_t index = 0; index < record.size(); ++index) {
            const IndexRange band = chart.bands[index];
            for (int column = band.first; column <= band.last; ++column)
                table.set(row, column, values[index]);
        }
    }
    return table;
}

template <typename T>
ChartTable<T> loadChartTable(const ChartFile<T>& chart, const std::filesystem::path& folder)
{
    ItemReader reader(chartFilePath(chart, folder));
    ChartTable<T> table = loadChartTable(chart, reader);
    reader.close();
    return table;
}

template ChartTable<float> loadChartTable(const ChartFile<float>&, ItemReader&);
template ChartTable<std::int16_t> loadChartTable(const ChartFile<std::int16_t>&, ItemReader&);
template ChartTable<float> loadChartTable(const ChartFile<float>&, const std::filesystem::path&);
template ChartTable<std::int16_t> loadChartTable(const ChartFile<std::int16_t>&,
                                                 const std::filesystem::path&);
