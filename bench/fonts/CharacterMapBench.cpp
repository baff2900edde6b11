#include "BenchHome.h"
#include "BenchMedian.h"
#include "common/FontFamilies.h"
#include "fonts/CharacterMapPrint.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Platform.h"
#include "platform/Printer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kTubeFamilies = 20;

class BenchMapHost : public orv::CharacterMapPrintHost {
  public:
    orv::Canvas &progressStrip() override { return strip_; }
    void showPageStatus(const QString &) override {}
    void processEvents() override {}

  private:
    orv::Canvas strip_{std::make_unique<orv::ImageSurface>(QSize(281, 36))};
};

// A tube of `count` families: the machine's own, taken again from the first
// when it has fewer.
QStringList tubeOf(int count)
{
    orv::FontEnumFilter = -1;
    const QStringList installed = orv::admittedFontFamilies();
    QStringList tube;
    for (int i = 0; i < count && !installed.isEmpty(); ++i)
        tube << installed[i % installed.size()];
    return tube;
}

// A tube of 20 families printed as character maps, each print as `print`
// makes it; the counter is the time a family takes.
void printTubeOfTwenty(benchmark::State &state, const std::function<void(const QString &, const QStringList &)> &print)
{
    QTemporaryDir dir;
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    orv::bench::startBenchHome(dir);
    const QStringList tube = tubeOf(kTubeFamilies);
    for (auto _ : state)
        print(dir.path(), tube);
    state.counters["s_per_family"] = benchmark::Counter(double(state.iterations()) * double(tube.size()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Into PDF files, one a family.
void TubeOfTwentyFamiliesIntoPdf(benchmark::State &state)
{
    printTubeOfTwenty(state, [](const QString &, const QStringList &tube) {
        BenchMapHost host;
        orv::printCharacterMaps(tube, 0, true, host);
    });
}
BENCHMARK(TubeOfTwentyFamiliesIntoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Into the one file that a print without a printer writes.
void printTubeIntoOneFile(const QString &folder, const QStringList &tube)
{
    BenchMapHost host;
    orv::platform::printer().beginFileRun(folder + QStringLiteral("/maps.pdf"));
    orv::printCharacterMaps(tube, 0, true, host);
    orv::platform::printer().endFileRun();
}

void TubeOfTwentyFamiliesIntoOneFile(benchmark::State &state)
{
    printTubeOfTwenty(state, printTubeIntoOneFile);
}
BENCHMARK(TubeOfTwentyFamiliesIntoOneFile)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kSmallTube = 40;
constexpr int kLargeTube = 160;
constexpr int kTubeRuns = 3;

// The seconds a family takes in a tube of `count` printed into one file, the
// median of a few runs.
double secondsPerFamilyIntoOneFile(const QString &folder, int count)
{
    const QStringList tube = tubeOf(count);
    std::vector<double> runs;
    for (int run = 0; run < kTubeRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        printTubeIntoOneFile(folder, tube);
        runs.push_back(double(timer.nsecsElapsed()) / 1e9 / count);
    }
    return orv::bench::median(runs);
}

// Each document of a print into one file costs what its own pages cost, so a
// tube four times as long takes four times as long, not sixteen.
void TubeIntoOneFileGrowsWithItsFonts(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    orv::bench::startBenchHome(dir);
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = secondsPerFamilyIntoOneFile(dir.path(), kSmallTube);
        large = secondsPerFamilyIntoOneFile(dir.path(), kLargeTube);
    }
    state.counters["s_per_font_40"] = small;
    state.counters["s_per_font_160"] = large;
    std::printf("BENCHROW|Character-map tube into one PDF file, time per font, %d fonts against %d|%.3f s|%.3f s|"
                "%.2f x|<= 1.3 x\n",
                kLargeTube, kSmallTube, large, small, large / small);
}
BENCHMARK(TubeIntoOneFileGrowsWithItsFonts)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
