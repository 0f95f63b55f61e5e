#include "computation/charttable.h"

#include "computation/numberforms.h"
#include "computation/resources.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace {

// A single-precision cell takes the nearest single-precision value, and a number beyond that
// range does not fit it. A whole-number cell takes the nearest whole number, a half to the
// even neighbour.
template <typename T> T toCell(double value, const ItemReader& reader)
{
    if constexpr (std::is_same_v<T, float>) {
        if (std::fabs(value) > FLT_MAX)
            throw ResourceError(ResourceErrorKind::Overflow, reader.path());
        return static_cast<float>(value);
    } else {
        const double whole = roundHalfEven(value);
        if (whole < -32768 || whole > 32767)
            throw ResourceError(ResourceErrorKind::Overflow, reader.path());
        return static_cast<std::int16_t>(whole);
    }
}

// The columns that item (index + 2) of a record fills.
template <typename T> IndexRange itemColumns(const ChartFile<T>& chart, int index)
{
    if (!chart.bands.empty())
        return chart.bands[std::size_t(index)];
    const int column = chart.columns.first + index;
    return {column, column};
}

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
    if (!fits || !bandsInside || chart.records != chart.rows.size())
        throw std::invalid_argument("chart layout does not match its table");
}

} // namespace

template <typename T> ChartTable<T> loadChartTable(const ChartFile<T>& chart, ItemReader& reader)
{
    checkLayout(chart);
    ChartTable<T> table(chart.rows, chart.columns);
    for (int k = 0; k < chart.records; ++k) {
        const int row = chart.rows.first + k;
        reader.readItem();
        for (int index = 0; index < chart.itemsPerRecord - 1; ++index) {
            const T cell = toCell<T>(reader.readNumber(), reader);
            const IndexRange columns = itemColumns(chart, index);
            for (int column = columns.first; column <= columns.last; ++column)
                table.set(row, column, cell);
        }
    }
    return table;
}

template <typename T>
ChartTable<T> loadChartTable(const ChartFile<T>& chart, const std::filesystem::path& folder)
{
    ItemReader reader(resourcePath(chart.fileName, folder));
    ChartTable<T> table = loadChartTable(chart, reader);
    reader.close();
    return table;
}

template ChartTable<float> loadChartTable(const ChartFile<float>&, ItemReader&);
template ChartTable<std::int16_t> loadChartTable(const ChartFile<std::int16_t>&, ItemReader&);
template ChartTable<float> loadChartTable(const ChartFile<float>&, const std::filesystem::path&);
template ChartTable<std::int16_t> loadChartTable(const ChartFile<std::int16_t>&,
                                                 const std::filesystem::path&);
