/*
 * Checks the loading of chart files by writing texts to a fixture folder, loading them and
 * comparing the cells or the error raised. chartText() builds a file from a chart's own layout,
 * with each cell's value derived from its row and item, so a value landing in the wrong place
 * shows up as a mismatch. Tiny one-cell and two-row layouts cover number conversion and item
 * order. The last tests load the shipped charts, where the cells are checked for being positive
 * and one chart is compared with its text.
 */
#include "computation/charttable.h"
#include "computation/numberforms.h"
#include "computation/resources.h"
#include "tests/support/fixturefolder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

// Ways to break the same run of items into lines. The loader has to fill the same cells from each,
// since records are counted in items and not in lines.
enum class Spread
{
    RecordPerLine,
    ItemPerLine,
    TwoRecordsPerLine
};
constexpr std::array spreads{Spread::RecordPerLine, Spread::ItemPerLine, Spread::TwoRecordsPerLine};

using CellText = std::function<std::string(int row, int item)>;

// A cell that names its own row and item: row 15, item 3 holds 1503.
std::string encoded(int row, int item)
{
    // Tells cells apart as long as item stays below 100; beyond that, row 1 item 100 would equal
    // row 2 item 0. The whole numbers are small enough for a float to hold exactly.
    return std::to_string(row * 100 + item);
}

// The text of a chart file: item 1 of each record is a row label, items 2 to the last come
// from cell(row, item).
template <typename T>
std::string chartText(const ChartFile<T>& chart, const CellText& cell = encoded,
                      Spread spread = Spread::RecordPerLine)
{
    std::string text;
    for (int k = 0; k < chart.records; ++k) {
        const int row = chart.rows.first + k;
        for (int item = 1; item <= chart.itemsPerRecord; ++item) {
            text += item == 1 ? "row " + std::to_string(row) : cell(row, item);
            // Separators go between items here; what ends the record is added after the loop.
            // Lines end in a bare line feed for ItemPerLine and in CR LF otherwise, so both kinds
            // are read.
            if (item < chart.itemsPerRecord)
                text += spread == Spread::ItemPerLine ? "\n" : ",";
        }
        // Records are joined in pairs: k = 0 ends in a comma and k = 1 in a line end. With an odd
        // number of records the text therefore ends in a comma.
        if (spread == Spread::TwoRecordsPerLine)
            text += k % 2 == 0 ? "," : "\r\n";
        else
            text += spread == Spread::ItemPerLine ? "\n" : "\r\n";
    }
    return text;
}

// Fits layouts with one item per column. A failed ASSERT leaves just this function, so the caller
// goes on to its next chart.
template <typename T> void expectEncodedCells(const ChartTable<T>& table, const ChartFile<T>& chart)
{
    ASSERT_EQ(table.rows().first, chart.rows.first);
    ASSERT_EQ(table.rows().last, chart.rows.last);
    ASSERT_EQ(table.columns().first, chart.columns.first);
    ASSERT_EQ(table.columns().last, chart.columns.last);
    for (int row = chart.rows.first; row <= chart.rows.last; ++row) {
        for (int column = chart.columns.first; column <= chart.columns.last; ++column) {
            // Item 1 is the label, so the first column holds item 2 and the third column item 4.
            const int item = column - chart.columns.first + 2;
            ASSERT_EQ(table.at(row, column), T(row * 100 + item))
                << chart.fileName << " row " << row << " column " << column;
        }
    }
}

// The charts of single-precision cells with one item per column. UCFL is tested apart because each
// of its items fills several columns.
const std::array<const ChartFile<float>*, 7> plainSingleCharts{
    &charts::torque,   &charts::TOF,      &charts::GMCS_W,   &charts::GMCS_WO,
    &charts::VMCA_IGE, &charts::VMCA_OGE, &charts::VMCA2_OGE};

TEST(LoadChartTable, EveryLayoutFillsItsCellsHoweverTheRecordsAreSpread)
{
    for (const Spread spread : spreads) {
        FixtureFolder fixture;
        for (const auto* chart : plainSingleCharts) {
            fixture.write(chart->fileName, chartText(*chart, encoded, spread));
            expectEncodedCells(loadChartTable(*chart, fixture.folder()), *chart);
        }
        // Whole-number cells: row * 100 + item stays below 7800.
        for (const auto* chart : {&charts::TO_OC_SPD, &charts::LAND_SPD}) {
            fixture.write(chart->fileName, chartText(*chart, encoded, spread));
            expectEncodedCells(loadChartTable(*chart, fixture.folder()), *chart);
        }
    }
}

// Finds the item that fills a UCFL column by walking the inclusive band ends: 110 to 112 give item
// 2, 113 gives item 3, and 138 to 140 give item 8. A column above 140 belongs to no band and gives
// 0.
int ucflItemOfColumn(int column)
{
    constexpr std::array bandEnds{112, 117, 122, 127, 132, 137, 140};
    int item = 2;
    for (const int end : bandEnds) {
        if (column <= end)
            return item;
        ++item;
    }
    return 0;
}

TEST(LoadChartTable, UcflItemsFillTheirBands)
{
    for (const Spread spread : spreads) {
        FixtureFolder fixture;
        fixture.write("UCFL.txt", chartText(charts::UCFL, encoded, spread));
        const auto table = loadChartTable(charts::UCFL, fixture.folder());
        for (int row = 1; row <= 15; ++row) {
            for (int column = 110; column <= 140; ++column)
                ASSERT_EQ(table.at(row, column), float(row * 100 + ucflItemOfColumn(column)))
                    << "row " << row << " column " << column;
            // Neighbours on either side of a band end must differ, 102 against 103 in row 1, so
            // the check does not rest on the helper's bands alone.
            EXPECT_NE(table.at(row, 112), table.at(row, 113));
            EXPECT_NE(table.at(row, 137), table.at(row, 138));
        }
    }
}

TEST(LoadChartTable, WhatFollowsTheLastRecordIsNotRead)
{
    FixtureFolder fixture;
    // The tail holds quotes, a non-number and an empty item, which would upset a load that read
    // on.
    fixture.write("UCFL.txt", chartText(charts::UCFL) + "extra, \"junk, more\"\nabc,\n");
    ItemReader reader(resourcePath("UCFL.txt", fixture.folder()));
    const auto table = loadChartTable(charts::UCFL, reader);
    // Column 140 lies in the last band, item 8, so row 15 gives 15 * 100 + 8.
    EXPECT_EQ(table.at(15, 140), 1508.0f);
    // The reader stays open where the load left it.
    EXPECT_EQ(reader.readItem(), "extra");
    reader.close();

    fixture.write("torque.txt", chartText(charts::torque) + "1,2,3\n4");
    expectEncodedCells(loadChartTable(charts::torque, fixture.folder()), charts::torque);
}

// A one-record table of one whole-number cell, for the conversion of single items.
constexpr ChartFile<std::int16_t> oneWhole{"one.txt", 1, 2, {1, 1}, {1, 1}};
// Two items make the record, the label and the cell, so a test file is just "label," and the
// number under test.
constexpr ChartFile<float> oneSingle{"one.txt", 1, 2, {1, 1}, {1, 1}};

TEST(LoadChartTable, ACommaInANumberShiftsEveryLaterItem)
{
    constexpr ChartFile<std::int16_t> twoRows{"two.txt", 2, 2, {1, 2}, {1, 1}};
    FixtureFolder fixture;
    // The items are 1, 1, 5, 2, 7. Records take two each whatever the line ends, so record 1 is
    // (1, 1) and record 2 is (5, 2).
    fixture.write("two.txt", "1,1,5\n2,7\n");
    const auto table = loadChartTable(twoRows, fixture.folder());
    EXPECT_EQ(table.at(1, 1), 1);
    EXPECT_EQ(table.at(2, 1), 2); // "5" became the label of record 2, and "7" is never read
}

TEST(LoadChartTable, WholeNumberCellsRoundAHalfToEven)
{
    struct Case
    {
        const char* item;
        std::int16_t cell;
    };
    // Ties go to the even neighbour: 150.5 gives 150 and 151.5 gives 152, quoted or not. The range
    // is judged after rounding, so -32768.5 still fits as -32768.
    constexpr auto cases = std::to_array<Case>({
        {"150.5", 150},
        {"151.5", 152},
        {"\"151.5\"", 152},
        {"150.49", 150},
        {"-0.5", 0},
        {"-1.5", -2},
        {"32767.4", 32767},
        {"-32768.5", -32768},
    });
    FixtureFolder fixture;
    for (const auto& c : cases) {
        fixture.write("one.txt", std::string("label,") + c.item + "\n");
        EXPECT_EQ(loadChartTable(oneWhole, fixture.folder()).at(1, 1), c.cell) << c.item;
    }

    // The same ties in a full-sized chart: rows up to 40 hold 150.5 in item 2 and 151.5 in the
    // other items, and later rows keep their encoded values.
    fixture.write("TO_OC_SPD.txt", chartText(charts::TO_OC_SPD, [](int row, int item) {
                      return row > 40 ? encoded(row, item) : item == 2 ? "150.5" : "151.5";
                  }));
    const auto speeds = loadChartTable(charts::TO_OC_SPD, fixture.folder());
    EXPECT_EQ(speeds.at(40, 1), 150);
    EXPECT_EQ(speeds.at(40, 2), 152);
}

TEST(LoadChartTable, SingleCellsTakeTheNearestSingle)
{
    FixtureFolder fixture;
    // 4500.1 has no exact single, so the literal with f stands for the nearest one. The file has
    // no line end, which must not cost it its last item.
    fixture.write("one.txt", "label,4500.1");
    EXPECT_EQ(loadChartTable(oneSingle, fixture.folder()).at(1, 1), 4500.1f);
    fixture.write("one.txt", "label,0.1000000000000000055511151231257827");
    EXPECT_EQ(loadChartTable(oneSingle, fixture.folder()).at(1, 1), 0.1f);
}

// The error that loading a fixture raises.
template <typename T>
ResourceError loadError(const ChartFile<T>& chart, const FixtureFolder& fixture)
{
    try {
        loadChartTable(chart, fixture.folder());
    } catch (const ResourceError& error) {
        return error;
    }
    // ADD_FAILURE records the failure without returning, which ASSERT and FAIL could not do in a
    // function that returns a value. The error below merely gives the caller something to compare.
    ADD_FAILURE() << chart.fileName << " loaded";
    return ResourceError(ResourceErrorKind::Overflow, "");
}

// The text with its one cell `cell` written as `item` instead.
std::string replaced(std::string text, const std::string& cell, const std::string& item)
{
    // Replaces the first match. If the cell is not in the text, find gives npos and replace throws
    // out_of_range, so a mistyped cell cannot pass unnoticed.
    return text.replace(text.find(cell), cell.size(), item);
}

TEST(LoadChartTable, EachFailureNamesItsKindAndTheFile)
{
    const std::string torque = chartText(charts::torque);
    // Cuts at the last comma, which drops the final item of the final record and leaves the file
    // one item short.
    const std::string lastRecordShort = torque.substr(0, torque.rfind(',')) + "\r\n";
    // Stops just before the label of row 43, so the file holds whole records but too few of them.
    const std::string twentyEight = torque.substr(0, torque.find("row 43"));
    struct Case
    {
        std::string contents;
        ResourceErrorKind kind;
    };
    // A leading plus, an exponent and an empty item count as wrong types, not as numbers. A 1 with
    // 39 zeros is well formed but lies above the largest single, about 3.4e38, so it overflows
    // instead.
    const auto cases = std::to_array<Case>({
        {twentyEight, ResourceErrorKind::PastEndOfFile},
        {lastRecordShort, ResourceErrorKind::PastEndOfFile},
        {"", ResourceErrorKind::PastEndOfFile},
        {replaced(torque, "2004", "abc"), ResourceErrorKind::TypeMismatch},
        {replaced(torque, "2004", "+5"), ResourceErrorKind::TypeMismatch},
        {replaced(torque, "2004", "1E3"), ResourceErrorKind::TypeMismatch},
        {replaced(torque, "2004", ""), ResourceErrorKind::TypeMismatch},
        {replaced(torque, "4306", "1" + std::string(39, '0')), ResourceErrorKind::Overflow},
    });
    const FixtureFolder fixture;
    const auto path = resourcePath("torque.txt", fixture.folder());
    // Has to come before the loop, while the folder still has no torque.txt; each case then
    // overwrites that file.
    EXPECT_EQ(loadError(charts::torque, fixture).kind(), ResourceErrorKind::FileNotFound);
    EXPECT_EQ(loadError(charts::torque, fixture).path(), path);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        fixture.write("torque.txt", cases[i].contents);
        const ResourceError error = loadError(charts::torque, fixture);
        EXPECT_EQ(error.kind(), cases[i].kind) << "case " << i;
        EXPECT_EQ(error.path(), path) << "case " << i;
    }
}

TEST(LoadChartTable, AWholeNumberBeyondSixteenBitsOverflows)
{
    FixtureFolder fixture;
    // Puts 40000, above the 16-bit limit of 32767, in a single cell of an otherwise good file.
    fixture.write("LAND_SPD.txt", chartText(charts::LAND_SPD, [](int row, int item) {
                      return row == 60 && item == 4 ? std::string("40000") : encoded(row, item);
                  }));
    const ResourceError error = loadError(charts::LAND_SPD, fixture);
    EXPECT_EQ(error.kind(), ResourceErrorKind::Overflow);
    EXPECT_EQ(error.path(), resourcePath("LAND_SPD.txt", fixture.folder()));

    // 32767.5 is a tie that rounds to the even 32768, one too high, whereas 32767.4 still loads.
    // The last item is too large even for 64 bits.
    for (const char* item : {"32767.5", "-32769", "99999999999999999999"}) {
        fixture.write("one.txt", std::string("label,") + item);
        EXPECT_EQ(loadError(oneWhole, fixture).kind(), ResourceErrorKind::Overflow) << item;
    }
}

// Every cell of the shipped charts is a positive torque, factor, length or speed.
template <typename T>
void expectShippedLoads(const ChartFile<T>& chart, const std::filesystem::path& folder)
{
    const ChartTable<T> table = loadChartTable(chart, folder);
    for (int row = chart.rows.first; row <= chart.rows.last; ++row)
        for (int column = chart.columns.first; column <= chart.columns.last; ++column)
            ASSERT_GT(table.at(row, column), T(0))
                << chart.fileName << " row " << row << " column " << column;
}

TEST(ShippedCharts, AllTenLoad)
{
    // The source tree's files, and the copies beside this program.
    for (const auto& folder : {shippedFolder(), programFolder()}) {
        // The helper's messages name the chart, row and column but not the folder, so the trace
        // adds it.
        SCOPED_TRACE(folder.string());
        for (const auto* chart : plainSingleCharts)
            expectShippedLoads(*chart, folder);
        expectShippedLoads(charts::UCFL, folder);
        expectShippedLoads(charts::TO_OC_SPD, folder);
        expectShippedLoads(charts::LAND_SPD, folder);
    }
}

// Every take-off factor of the shipped chart is written with one decimal, so the card shows
// each exactly as the file writes it: rounding the single held for it gives back its digits.
TEST(ShippedCharts, EveryTakeOffFactorIsShownAsTheFileWritesIt)
{
    const ChartTable<float> table = loadChartTable(charts::TOF, shippedFolder());
    // Reads the file a second time as plain items, in step with the table's rows and columns.
    ItemReader reader(resourcePath(charts::TOF.fileName, shippedFolder()));
    for (int row = charts::TOF.rows.first; row <= charts::TOF.rows.last; ++row) {
        // Skips the row label; without this every comparison would be one item off.
        reader.readItem();
        // Each column takes exactly one item. EXPECT goes on after a mismatch, so one wrong cell
        // does not put the reader out of step for the rest.
        for (int column = charts::TOF.columns.first; column <= charts::TOF.columns.last; ++column)
            EXPECT_EQ(oneDecimalText(table.at(row, column), NumberFormat{}), reader.readItem())
                << "row " << row << " column " << column;
    }
}

} // namespace
