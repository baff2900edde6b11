#include "IconViewerBenchSetUp.h"
#include "icons/IconListCleaner.h"
#include "icons/IconListFile.h"
#include "icons/ui/frmIconV.h"

#include <benchmark/benchmark.h>

namespace {

using orv::bench::iconViewerBench;
using orv::bench::IconViewerBench;

// Reading a list file of 32000 entries through the list codec.
void BM_IconListFileOpen(benchmark::State &state)
{
    IconViewerBench &bench = iconViewerBench();
    if (!bench.listWritten) {
        state.SkipWithError("the list file was not written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::OpenIconList(bench.listFile));
}
BENCHMARK(BM_IconListFileOpen)->Unit(benchmark::kMillisecond);

// Drawing a page of 102 icons, each read from its file.
void BM_IconViewerDrawPage(benchmark::State &state)
{
    IconViewerBench &bench = iconViewerBench();
    bench.setViewerList(bench.page);
    for (auto _ : state)
        bench.viewer->DrawIconPage();
}
BENCHMARK(BM_IconViewerDrawPage)->Unit(benchmark::kMillisecond);

// Cleaning 10000 entries of which every other one is missing, by each cleaner.
void BM_IconListClean(benchmark::State &state)
{
    const QStringList list = iconViewerBench().entries(IconViewerBench::kCleanedEntries, true);
    const auto cleaner = state.range(0) == 0 ? orv::IconCleaner::Paths : orv::IconCleaner::Formats;
    for (auto _ : state) {
        QStringList entries = list;
        benchmark::DoNotOptimize(orv::cleanIconList(entries, cleaner, {}));
    }
}
BENCHMARK(BM_IconListClean)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
