// Compute TOLD on a realistic card, reading the Resources folder beside this program, against
// the floor of its file work: POSIX open, read to the end and close of the same ten chart
// files in the same order; and against that floor with every cell item converted by
// std::from_chars. The last line printed is the ratio to the floor.

#include "computation/charttable.h"
#include "computation/resources.h"
#include "computation/told.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

// A card held in plain strings; a picture box keeps its lines joined by '\n'.
class BenchCard : public ToldCard
{
public:
    std::string text(Field field) const override { return m_texts[std::size_t(field)]; }
    void setText(Field field, std::string_view text) override
    {
        m_texts[std::size_t(field)] = text;
    }
    void clearPicture(Field field) override { m_texts[std::size_t(field)].clear(); }
    void printLine(Field field, std::string_view line) override
    {
        std::string& box = m_texts[std::size_t(field)];
        if (!box.empty())
            box += '\n';
        box += line;
    }
    WeightUnit weightUnit() const override { return WeightUnit::Pounds; }
    TemperatureUnit temperatureUnit() const override { return TemperatureUnit::Celsius; }
    bool applyShown() const override { return false; }

private:
    std::array<std::string, fieldCount> m_texts;
};

class SilentSink : public MessageSink
{
public:
    void showMessage(std::string_view, MessageIcon, std::string_view) override {}
};

void BM_computeTOLD(benchmark::State& state)
{
    BenchCard card;
    SilentSink sink;
    ToldContext context{card, sink, NumberFormat{}, programFolder()};
    for (auto _ : state) {
        card.setText(Field::txtPA, "2500");
        card.setText(Field::txtOAT, "25");
        card.setText(Field::txtLENGTH, "8000");
        card.setText(Field::txtGRWT, "130000");
        computeTOLD(context);
        benchmark::DoNotOptimize(card.text(Field::txtTD0));
    }
}

// The chart files in the order computeTOLD opens them, as their layouts say.
struct ChartLayout
{
    std::string_view fileName;
    int records;
    int itemsPerRecord;
    bool single;
};

template <typename T> constexpr ChartLayout layoutOf(const ChartFile<T>& chart)
{
    return {chart.fileName, chart.records, chart.itemsPerRecord, std::is_same_v<T, float>};
}

constexpr std::array<ChartLayout, 10> chartLayouts = {
    layoutOf(charts::torque),   layoutOf(charts::TOF),       layoutOf(charts::UCFL),
    layoutOf(charts::GMCS_W),   layoutOf(charts::GMCS_WO),   layoutOf(charts::VMCA_IGE),
    layoutOf(charts::VMCA_OGE), layoutOf(charts::VMCA2_OGE), layoutOf(charts::TO_OC_SPD),
    layoutOf(charts::LAND_SPD),
};

std::vector<std::string> chartPaths()
{
    std::vector<std::string> paths;
    for (const ChartLayout& chart : chartLayouts)
        paths.push_back(resourcePath(chart.fileName, programFolder()).string());
    return paths;
}

// The least that reading a file can cost: open, read until a read comes back short of the
// buffer (the end of a regular file), close. Gives the bytes read by the last read, the whole
// file for every chart file, which is far shorter than the buffer.
std::size_t readWhole(const std::string& path, std::array<char, 65536>& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    ssize_t count = 0;
    while ((count = ::read(fd, buffer.data(), buffer.size())) == ssize_t(buffer.size())) {
    }
    ::close(fd);
    return count > 0 ? std::size_t(count) : 0;
}

// The floor: the same ten files, opened, read to the end and closed in the same order.
void BM_readChartFiles(benchmark::State& state)
{
    const std::vector<std::string> paths = chartPaths();
    std::array<char, 65536> buffer;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::string& path : paths)
            bytes += readWhole(path, buffer);
        benchmark::DoNotOptimize(bytes);
    }
}

const char* pastSeparator(const char* p, const char* end)
{
    while (p < end && *p != ',' && *p != '\r' && *p != '\n')
        ++p;
    if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n')
        ++p;
    return p < end ? p + 1 : p;
}

// The floor and, for each file, every cell item converted by std::from_chars into an array of
// the chart's element type; item 1 of each record is passed over, as the loader drops it.
void BM_readAndParseChartFiles(benchmark::State& state)
{
    const std::vector<std::string> paths = chartPaths();
    std::array<char, 65536> buffer;
    std::array<float, 256> singles;
    std::array<std::int16_t, 256> wholes;
    for (auto _ : state) {
        for (std::size_t file = 0; file < paths.size(); ++file) {
            const char* p = buffer.data();
            const char* const end = p + readWhole(paths[file], buffer);
            const ChartLayout& chart = chartLayouts[file];
            std::size_t cell = 0;
            for (int record = 0; record < chart.records; ++record) {
                p = pastSeparator(p, end);
                for (int item = 1; item < chart.itemsPerRecord; ++item, ++cell) {
                    p = chart.single ? std::from_chars(p, end, singles[cell]).ptr
                                     : std::from_chars(p, end, wholes[cell]).ptr;
                    p = pastSeparator(p, end);
                }
            }
            benchmark::DoNotOptimize(singles.data());
            benchmark::DoNotOptimize(wholes.data());
        }
    }
}

BENCHMARK(BM_computeTOLD);
BENCHMARK(BM_readChartFiles);
BENCHMARK(BM_readAndParseChartFiles);

// Prints as the console does and keeps the shortest time per iteration of each benchmark
// over its repetitions, the figure least disturbed by other work on the machine.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const auto [it, added] =
                times.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            if (!added)
                it->second = std::min(it->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    // Repeated runs of the two, interleaved, so that a busy moment of the machine does not
    // fall on one of them alone; options given on the command line come later and win.
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=12";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions.data());
    args.push_back(interleaving.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto told = reporter.times.find("BM_computeTOLD");
    const auto floor = reporter.times.find("BM_readChartFiles");
    const auto parsed = reporter.times.find("BM_readAndParseChartFiles");
    const auto end = reporter.times.end();
    if (told == end || floor == end || parsed == end || floor->second <= 0 || parsed->second <= 0)
        return 1;
    std::printf("ratio computeTOLD / (reading the chart files + from_chars): %.2f\n",
                told->second / parsed->second);
    std::printf("ratio computeTOLD / reading the chart files (POSIX floor): %.2f\n",
                told->second / floor->second);
    return 0;
}
