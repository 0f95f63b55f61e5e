#pragma once

#include "computation/itemreader.h"

#include <cassert>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// An inclusive range of whole numbers: the rows or the columns of a chart table.
struct IndexRange
{
    int first;
    int last;
    constexpr int size() const { return last - first + 1; }
    constexpr bool contains(int i) const { return i >= first && i <= last; }
};

// A two-dimensional table of fixed shape over row and column ranges, every cell zero until
// loaded. T is float (single-precision cells) or std::int16_t (whole-number cells).
template <typename T> class ChartTable
{
public:
    ChartTable(IndexRange rows, IndexRange columns)
        : m_rows(rows), m_columns(columns), m_cells(std::size_t(rows.size()) * columns.size(), T{})
    {
    }

    IndexRange rows() const { return m_rows; }
    IndexRange columns() const { return m_columns; }

    // Row and column must lie in their ranges.
    T at(int row, int column) const { return m_cells[index(row, column)]; }
    void set(int row, int column, T value) { m_cells[index(row, column)] = value; }
    // The cells of one row, which must lie in its range, from the first column to the last.
    std::span<T> row(int row)
    {
        return std::span<T>(m_cells).subspan(index(row, m_columns.first),
                                             std::size_t(m_columns.size()));
    }

private:
    // Outside its ranges a row or column would name another cell, or none: every index rule
    // limits first, and the assert holds it to that in debug and fuzz builds.
    std::size_t index(int row, int column) const
    {
        assert(m_rows.contains(row) && m_columns.contains(column));
        return std::size_t(row - m_rows.first) * m_columns.size() + (column - m_columns.first);
    }

    IndexRange m_rows;
    IndexRange m_columns;
    std::vector<T> m_cells;
};

// The layout of one chart file: its name, how many records of how many items it holds, the
// shape of its table, and which columns each of items 2 to the last fills (one column each,
// in order, unless bands are given).
template <typename T> struct ChartFile
{
    std::string_view fileName;
    int records;
    int itemsPerRecord;
    IndexRange rows;
    IndexRange columns;
    std::span<const IndexRange> bands = {};
};

namespace charts {
inline constexpr IndexRange ucflBands[] = {{110, 112}, {113, 117}, {118, 122}, {123, 127},
                                           {128, 132}, {133, 137}, {138, 140}};

inline constexpr ChartFile<float> torque{"torque.txt", 29, 6, {15, 43}, {1, 5}};
inline constexpr ChartFile<float> TOF{"TOF.txt", 40, 6, {0, 39}, {1, 5}};
inline constexpr ChartFile<float> UCFL{"UCFL.txt", 15, 8, {1, 15}, {110, 140}, ucflBands};
inline constexpr ChartFile<float> GMCS_W{"GMCS_W.txt", 12, 8, {1, 12}, {0, 6}};
inline constexpr ChartFile<float> GMCS_WO{"GMCS_WO.txt", 12, 8, {1, 12}, {0, 6}};
inline constexpr ChartFile<float> VMCA_IGE{"VMCA_IGE.txt", 12, 8, {1, 12}, {0, 6}};
inline constexpr ChartFile<float> VMCA_OGE{"VMCA_OGE.txt", 12, 8, {1, 12}, {0, 6}};
inline constexpr ChartFile<float> VMCA2_OGE{"VMCA2_OGE.txt", 12, 8, {1, 12}, {0, 6}};
inline constexpr ChartFile<std::int16_t> TO_OC_SPD{"TO_OC_SPD.txt", 39, 3, {40, 78}, {1, 2}};
inline constexpr ChartFile<std::int16_t> LAND_SPD{"LAND_SPD.txt", 32, 7, {46, 77}, {1, 6}};
} // namespace charts

// resourcePath of a chart file in the given program folder. The paths are built once for a
// folder and kept while the same folder is asked for; a path stays valid until another folder
// is asked for on the same thread.
const std::filesystem::path& chartFilePath(std::string_view fileName,
                                           const std::filesystem::path& folder);
template <typename T>
const std::filesystem::path& chartFilePath(const ChartFile<T>& chart,
                                           const std::filesystem::path& folder)
{
    return chartFilePath(chart.fileName, folder);
}

// Reads the chart's records from an open reader into a new table, leaving the reader open.
// Item 1 of each record is read and dropped; each later item is converted straight to its cell
// (ItemReader::readNumber): a single-precision cell takes the nearest single, a whole-number
// cell the nearest whole number with a half to the even neighbour. A number that rounds beyond
// the cell's range throws ResourceError(Overflow).
template <typename T> ChartTable<T> loadChartTable(const ChartFile<T>& chart, ItemReader& reader);

// Opens resourcePath of the chart's file in the given program folder, loads it and closes it.
template <typename T>
ChartTable<T> loadChartTable(const ChartFile<T>& chart, const std::filesystem::path& folder);
