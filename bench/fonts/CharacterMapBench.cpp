#include "BenchHome.h"
#include "common/FontFamilies.h"
#include "fonts/CharacterMapPrint.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
// it has fewer) printed as character maps into PDF files, one a family; the
// counter is the time a family takes.
void TubeOfTwentyFamiliesIntoPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    orv::bench::startBenchHome(dir);
    orv::FontEnumFilter = -1;
    const QStringList installed = orv::admittedFontFamilies();
    QStringList tube;
    for (int i = 0; i < kTubeFamilies && !installed.isEmpty(); ++i)
        tube << installed[i % installed.size()];
    BenchMapHost host;
    for (auto _ : state)
        orv::printCharacterMaps(tube, 0, true, host);
    state.counters["s_per_family"] = benchmark::Counter(double(state.iterations()) * double(tube.size()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TubeOfTwentyFamiliesIntoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
