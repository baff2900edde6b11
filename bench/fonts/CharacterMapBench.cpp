#include "BenchHome.h"
#include "common/FontFamilies.h"
#include "fonts/CharacterMapPrint.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Platform.h"
#include "platform/Printer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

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

// A tube of 20 families (the machine's own, taken again from the first when
// it has fewer) printed as character maps, each print as `print` makes it;
// the counter is the time a family takes.
void printTubeOfTwenty(benchmark::State &state, const std::function<void(const QString &, const QStringList &)> &print)
{
    QTemporaryDir dir;
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    orv::bench::startBenchHome(dir);
    orv::FontEnumFilter = -1;
    const QStringList installed = orv::admittedFontFamilies();
    QStringList tube;
    for (int i = 0; i < kTubeFamilies && !installed.isEmpty(); ++i)
        tube << installed[i % installed.size()];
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
void TubeOfTwentyFamiliesIntoOneFile(benchmark::State &state)
{
    printTubeOfTwenty(state, [](const QString &folder, const QStringList &tube) {
        BenchMapHost host;
        orv::platform::printer().beginFileRun(folder + QStringLiteral("/maps.pdf"));
        orv::printCharacterMaps(tube, 0, true, host);
        orv::platform::printer().endFileRun();
    });
}
BENCHMARK(TubeOfTwentyFamiliesIntoOneFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
