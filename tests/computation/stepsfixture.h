#pragma once

#include "computation/charttable.h"
#include "computation/told.h"
#include "tests/support/fixturefolder.h"
#include "tests/support/memorycard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

// Chart files whose cells tell where they were read from, and a card, a sink and a context
// that run the steps on them.

// The text of a chart file: one record a line, item 1 a row label, then one number for each
// of items 2 to the last. cell gets the row and the column the item fills, or for a banded
// chart the band's number counting from 1.
template <typename T>
std::string chartText(const ChartFile<T>& chart, const std::function<double(int, int)>& cell)
{
    std::ostringstream out;
    out.precision(10);
    for (int k = 1; k <= chart.records; ++k) {
        const int row = chart.rows.first + k - 1;
        out << "row " << row;
        for (int item = 2; item <= chart.itemsPerRecord; ++item) {
            const int column = chart.bands.empty() ? chart.columns.first + item - 2 : item - 1;
            out << ',' << cell(row, column);
        }
        out << "\r\n";
    }
    return out.str();
}

// Cells 100 * row + column (for UCFL.txt, + band); the tables of one step differ by a
// further offset so each box shows which file it came from. GMCS_WO.txt carries a half,
// so the ground speeds show their decimals.
inline double encodedCell(std::string_view fileName, int row, int column)
{
    const double cell = 100.0 * row + column;
    if (fileName == charts::GMCS_WO.fileName)
        return cell + 0.5;
    if (fileName == charts::VMCA_IGE.fileName)
        return 10000 + cell;
    if (fileName == charts::VMCA_OGE.fileName)
        return 20000 + cell;
    if (fileName == charts::VMCA2_OGE.fileName)
        return 30000 + cell;
    return cell;
}

template <typename T>
void writeEncodedChart(const FixtureFolder& fixture, const ChartFile<T>& chart)
{
    fixture.write(chart.fileName, chartText(chart, [&](int row, int column) {
                      return encodedCell(chart.fileName, row, column);
                  }));
}

inline void writeAllEncodedCharts(const FixtureFolder& fixture)
{
    for (const auto* chart :
         {&charts::torque, &charts::TOF, &charts::UCFL, &charts::GMCS_W, &charts::GMCS_WO,
          &charts::VMCA_IGE, &charts::VMCA_OGE, &charts::VMCA2_OGE})
        writeEncodedChart(fixture, *chart);
    writeEncodedChart(fixture, charts::TO_OC_SPD);
    writeEncodedChart(fixture, charts::LAND_SPD);
}

// The encoded cell as numberText writes a whole number: " 1502".
inline std::string blankThen(int value)
{
    return " " + std::to_string(value);
}

// The encoded cell as a picture box prints a whole number: " 4001 ".
inline std::string printed(int value)
{
    return " " + std::to_string(value) + " ";
}

// A card whose reads of one field first run a hook, so a test can see when a step reads it.
class WatchedCard : public MemoryCard
{
public:
    std::string text(Field field) const override
    {
        if (field == watched && onRead)
            onRead();
        return MemoryCard::text(field);
    }

    Field watched = Field::txtOAT;
    std::function<void()> onRead;
};

// A sink that runs a hook while each box is up.
class WatchedSink : public RecordingSink
{
public:
    void showMessage(std::string_view text, MessageIcon icon, std::string_view title) override
    {
        RecordingSink::showMessage(text, icon, title);
        if (whileShown)
            whileShown();
    }

    std::function<void()> whileShown;
};

class StepsTest : public ::testing::Test
{
protected:
    void SetUp() override { writeAllEncodedCharts(fixture); }

    void set(Field field, std::string_view text) { card.setText(field, text); }
    std::string text(Field field) const { return card.text(field); }

    FixtureFolder fixture;
    WatchedCard card;
    WatchedSink sink;
    ToldContext context{card, sink, NumberFormat{}, fixture.folder()};
};
