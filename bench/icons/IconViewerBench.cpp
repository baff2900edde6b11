#include "BenchHome.h"
#include "designer/ui/DesignControls.h"
#include "icons/IconListCleaner.h"
#include "icons/IconListFile.h"
#include "icons/IconPages.h"
#include "icons/ui/frmIconV.h"
#include "platform/Images.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

constexpr int kListFileEntries = 32000;
constexpr int kCleanedEntries = 10000;

// A folder of 102 small icon pictures, a list file of 32000 paths and the
// icon viewer open over a designer list of one page, made once for every run.
struct IconViewerBench {
    IconViewerBench()
    {
        const QString folder = dir.filePath(QStringLiteral("icons"));
        QDir().mkpath(folder);
        QImage picture(32, 32, QImage::Format_RGB32);
        for (int i = 0; i < orv::kIconsPerPage; ++i) {
            picture.fill(QColor::fromHsv(i * 3, 200, 220));
            const QString path = folder + QStringLiteral("/icon%1.ico").arg(i);
            orv::savePictureFile(picture, path);
            page << path;
        }
        QStringList paths;
        for (int i = 0; i < kListFileEntries; ++i)
            paths << folder + QStringLiteral("/some folder, with a comma/icon%1.ico").arg(i);
        listFile = dir.filePath(QStringLiteral("big.ovilst"));
        orv::SaveIconList(listFile, paths);
        orv::createDesignControls(controls, &owner);
        controls.List3->addItems(page);
        viewer = orv::frmIconV::showViewer(controls, &owner);
        QCoreApplication::processEvents();
    }
    QTemporaryDir dir;
    bool started = (orv::bench::startBenchHome(dir), true);
    QWidget owner;
    orv::DesignControls controls;
    QStringList page;
    QString listFile;
    orv::frmIconV *viewer = nullptr;
};

IconViewerBench &iconViewerBench()
{
    static IconViewerBench bench;
    return bench;
}

// Reading a list file of 32000 entries through the list codec.
void BM_IconListFileOpen(benchmark::State &state)
{
    IconViewerBench &bench = iconViewerBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::OpenIconList(bench.listFile));
}
BENCHMARK(BM_IconListFileOpen)->Unit(benchmark::kMillisecond);

// Drawing a page of 102 icons, each read from its file.
void BM_IconViewerDrawPage(benchmark::State &state)
{
    IconViewerBench &bench = iconViewerBench();
    for (auto _ : state)
        bench.viewer->DrawIconPage();
}
BENCHMARK(BM_IconViewerDrawPage)->Unit(benchmark::kMillisecond);

// Cleaning 10000 entries of which every other one is missing, by each cleaner.
void BM_IconListClean(benchmark::State &state)
{
    IconViewerBench &bench = iconViewerBench();
    QStringList list;
    for (int i = 0; i < kCleanedEntries; ++i)
        list << (i % 2 ? bench.page[i % bench.page.size()] : bench.dir.filePath(QStringLiteral("gone%1.ico").arg(i)));
    const auto cleaner = state.range(0) == 0 ? orv::IconCleaner::Paths : orv::IconCleaner::Formats;
    for (auto _ : state) {
        QStringList entries = list;
        benchmark::DoNotOptimize(orv::cleanIconList(entries, cleaner, {}));
    }
}
BENCHMARK(BM_IconListClean)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
