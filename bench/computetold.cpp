// Compute TOLD on a realistic card, reading the Resources folder beside this program, against
// a baseline that only opens and reads every byte of the same ten chart files in the same
// order. The last line printed is the ratio of the two times.

#include "computation/resources.h"
#include "computation/told.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 10> chartFiles = {
    "torque.txt",   "TOF.txt",      "UCFL.txt",      "GMCS_W.txt",    "GMCS_WO.txt",
    "VMCA_IGE.txt", "VMCA_OGE.txt", "VMCA2_OGE.txt", "TO_OC_SPD.txt", "LAND_SPD.txt",
};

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

void BM_readChartFiles(benchmark::State& state)
{
    std::vector<std::filesystem::path> paths;
    for (const char* name : chartFiles)
        paths.push_back(resourcePath(name, programFolder()));
    std::array<char, 4096> buffer;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& path : paths) {
            std::ifstream file(path, std::ios::binary);
            while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0)
                bytes += std::size_t(file.gcount());
        }
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_computeTOLD);
BENCHMARK(BM_readChartFiles);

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
    const auto baseline = reporter.times.find("BM_readChartFiles");
    if (told == reporter.times.end() || baseline == reporter.times.end() || baseline->second <= 0)
        return 1;
    std::printf("ratio computeTOLD / reading the chart files: %.2f\n",
                told->second / baseline->second);
    return 0;
}
