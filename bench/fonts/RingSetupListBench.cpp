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

namespace {

// The load of 16,000 set-ups is to take at most this long, and more set-ups
// as long again for each further 16,000.
constexpr double kRingGoalSeconds = 0.3;
constexpr double kRingGoalRecords = 16000;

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

// The font viewer opened over a Rings.ovrfl of that many set-ups, until it
// shows: its load fills the set-up list. The goal grows with the set-ups;
// reading the file alone is printed beside it as the floor.
void RingSetupListAtViewerLoad(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir dir;
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    orv::bench::startBenchHome(dir);
    const QString file = orv::platform::programFolder().path(QStringLiteral("Rings.ovrfl"));
    orv::writeListFile(file, ringRecords(count));

    QElapsedTimer reading;
    reading.start();
    const auto records = orv::loadRingSetups(file);
    const double readSeconds = elapsedRingSeconds(reading);
    if (!records || records->items.size() != count) {
        state.SkipWithError("the ring file was not read back whole");
        return;
    }

    double best = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto viewer = std::make_unique<orv::frmFontpreview>();
        viewer->show();
        QCoreApplication::processEvents();
        const double taken = elapsedRingSeconds(timer);
        best = best == 0 ? taken : std::min(best, taken);
        state.PauseTiming();
        viewer.reset();
        state.ResumeTiming();
    }
    state.counters["read_s"] = readSeconds;
    state.counters["load_s"] = best;
    std::printf("Ring set-ups %d: viewer load %.3f s, reading the file alone %.3f s\n", count, best, readSeconds);
    orv::bench::printBudgetRow(QStringLiteral("Ring set-up list at viewer load, %1 records").arg(count), best,
                               kRingGoalSeconds * count / kRingGoalRecords);
}
// The largest row is about the largest file the program lists: set-ups of
// about a hundred bytes, 600,000 of them in 60 MB, under the ring reader's
// 64 MiB (a larger file is refused whole, so it has no list to time).
BENCHMARK(RingSetupListAtViewerLoad)
    ->Arg(16000)
    ->Arg(100000)
    ->Arg(600000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
