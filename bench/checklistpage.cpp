// Displaying and painting a checklist page whose second line is 10, a million or a hundred
// million characters long, against reading the same page file's items alone. Displaying costs
// the reading of the file and a fixed amount for what is drawn, whatever the line's length.
// The peak memory of the process so far is given with each run, in megabytes.

#include "checklist/checklistpage.h"
#include "computation/itemreader.h"
#include "computation/resources.h"
#include "window/application.h"
#include "window/checklistpanel.h"
#include "window/frmback.h"
#include "window/picturebox.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class SilentPlatform : public Platform
{
public:
    void showMessage(std::string_view, MessageIcon, std::string_view) override {}
    void beep() override {}
};

// One program folder for the run, with a page file for each line length asked for.
const std::filesystem::path& benchFolder()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("told-bench-" + std::to_string(::getpid()));
    return folder;
}

std::int16_t pageWithLineOf(std::int64_t length)
{
    static std::map<std::int64_t, std::int16_t> pages;
    const auto [it, added] = pages.emplace(length, std::int16_t(pages.size()));
    if (added) {
        std::filesystem::create_directories(benchFolder() / "Resources");
        std::ofstream out(resourcePath(checklistFileName(it->second), benchFolder()),
                          std::ios::binary);
        // Written in pieces, so that making the file leaves no long text in memory.
        const std::string piece(65536, 'W');
        out << "Battery ON\n";
        for (std::int64_t left = length; left > 0; left -= std::int64_t(piece.size()))
            out.write(piece.data(), std::streamsize(std::min<std::int64_t>(left, piece.size())));
        out << "\nInverter ON\n";
    }
    return it->second;
}

double peakMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_displayAndPaintPage(benchmark::State& state)
{
    SilentPlatform platform;
    FrmBack window(platform);
    window.load(); // fills the page list
    window.setFolder(benchFolder());
    window.control<QComboBox>("cmboPageSelect")->setCurrentIndex(pageWithLineOf(state.range(0)));
    auto* left = window.control<PictureBox>("picLeftCheck");
    QImage image(left->size(), QImage::Format_ARGB32);
    for (auto _ : state) {
        displayChecklistPage(window);
        left->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_readPageItems(benchmark::State& state)
{
    const auto path =
        resourcePath(checklistFileName(pageWithLineOf(state.range(0))), benchFolder());
    for (auto _ : state) {
        ItemReader reader(path);
        while (!reader.atEnd())
            benchmark::DoNotOptimize(reader.readItem());
        reader.close();
    }
    state.counters["peak_MB"] = peakMegabytes();
}

BENCHMARK(BM_readPageItems)
    ->Arg(10)
    ->Arg(1'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_displayAndPaintPage)
    ->Arg(10)
    ->Arg(1'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ToldApplication app(argc, argv);
    setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(benchFolder(), ignored);
    return 0;
}
