#include "BenchHome.h"
#include "BenchRow.h"
#include "common/ListFile.h"
#include "fonts/BinderRings.h"
#include "fonts/RingSetupFile.h"
#include "fonts/ui/frmFontpreview.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <optional>

namespace {

// The load of 16,000 set-ups is to take at most this long, and more set-ups
// as long again for each further 16,000.
constexpr double kRingGoalSeconds = 0.3;
constexpr double kRingGoalRecords = 16000;
constexpr int kRingRuns = 3;
// The growth is read from the two largest rows' lists.
constexpr int kFewerRecords = 100000;
constexpr int kMoreRecords = 600000;
constexpr double kGrowthGoal = 7.5;

// Set-ups as people name them: short names in either case, some saved twice.
QStringList ringRecords(int count)
{
    QRandomGenerator random(20261215);
    QStringList records;
    records.reserve(count);
    orv::RingSetup rings;
    for (int i = 0; i < count; ++i) {
        QString name;
        const int length = 1 + int(random.bounded(10));
        for (int k = 0; k < length; ++k)
            name += QChar(random.bounded(2) ? 'a' + random.bounded(26) : 'A' + random.bounded(26));
        rings.count = 2 + int(random.bounded(9));
        rings.x = int(random.bounded(1000));
        records << orv::ringSetupRecord(name, rings);
        if (random.bounded(50) == 0)
            records << records.back();
    }
    records.resize(count);
    return records;
}

double elapsedRingSeconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

void startRingBench(const QTemporaryDir &dir)
{
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    orv::bench::startBenchHome(dir);
}

// Puts a Rings.ovrfl of that many set-ups in the program folder and gives
// the time reading it alone takes; nothing when it was not read back whole.
std::optional<double> placeRingFile(int count)
{
    const QString file = orv::platform::programFolder().path(QStringLiteral("Rings.ovrfl"));
    if (!orv::writeListFile(file, ringRecords(count)))
        return std::nullopt;
    QElapsedTimer reading;
    reading.start();
    const auto records = orv::loadRingSetups(file);
    const double seconds = elapsedRingSeconds(reading);
    if (!records || records->items.size() != count)
        return std::nullopt;
    return seconds;
}

// The font viewer opened over the ring file until it shows, the shortest of a
// few openings: its load fills the set-up list. Each opening starts as a
// user's first does, with the memory an earlier one used given back to the
// system: the C library keeps a small list's memory for the next opening
// but gives a large one's back, so without this a small list would be timed
// in memory already at hand and a large one in fresh pages.
double bestViewerLoadSeconds()
{
    double best = 0;
    for (int run = 0; run < kRingRuns; ++run) {
        malloc_trim(0);
        QElapsedTimer timer;
        timer.start();
        auto viewer = std::make_unique<orv::frmFontpreview>();
        viewer->show();
        QCoreApplication::processEvents();
        const double taken = elapsedRingSeconds(timer);
        best = run == 0 ? taken : std::min(best, taken);
    }
    return best;
}

// The viewer over that many set-ups. The goal grows with the set-ups; reading
// the file alone is printed beside it as the floor.
void RingSetupListAtViewerLoad(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir dir;
    startRingBench(dir);
    const std::optional<double> readSeconds = placeRingFile(count);
    if (!readSeconds) {
        state.SkipWithError("the ring file was not read back whole");
        return;
    }
    double best = 0;
    for (auto _ : state)
        best = bestViewerLoadSeconds();
    state.counters["read_s"] = *readSeconds;
    state.counters["load_s"] = best;
    std::printf("Ring set-ups %d: viewer load %.3f s, reading the file alone %.3f s\n", count, best, *readSeconds);
    orv::bench::printBudgetRow(QStringLiteral("Ring set-up list at viewer load, %1 records").arg(count), best,
                               kRingGoalSeconds * count / kRingGoalRecords);
}
// The largest row is about the largest file the program lists: set-ups of
// about a hundred bytes, 600,000 of them in 60 MB, under the ring reader's
// 64 MiB (a larger file is refused whole, so it has no list to time).
BENCHMARK(RingSetupListAtViewerLoad)
    ->Arg(16000)
    ->Arg(kFewerRecords)
    ->Arg(kMoreRecords)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The load grows with the set-ups, not faster: six times as many take about
// six times as long (a sort's few more steps and memory beyond the caches
// allowed for).
void RingSetupListGrowsWithItsRecords(benchmark::State &state)
{
    QTemporaryDir dir;
    startRingBench(dir);
    double fewer = 0;
    double more = 0;
    for (auto _ : state) {
        if (!placeRingFile(kFewerRecords)) {
            state.SkipWithError("the ring file was not read back whole");
            return;
        }
        fewer = bestViewerLoadSeconds();
        if (!placeRingFile(kMoreRecords)) {
            state.SkipWithError("the ring file was not read back whole");
            return;
        }
        more = bestViewerLoadSeconds();
    }
    orv::bench::printRatioRow(QStringLiteral("Ring set-up list at viewer load, 600,000 against 100,000 records"), more,
                              fewer, QStringLiteral("100,000 records"), kGrowthGoal);
}
BENCHMARK(RingSetupListGrowsWithItsRecords)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
