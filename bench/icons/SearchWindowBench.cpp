// The icon search and the picture search through their windows, offscreen:
// Start is pressed and the event loop runs until the end caption, beside
// `find` over the same tree, measured in the same run. The tree (200000 files
// in 20000 folders: in each folder one icon, one file of each of the six
// picture types and three others) is made once in a cache folder under /tmp
// and reused; a 1000-level deep tree with 36 icons is made beside it.
//   build/bench/bench_icons --benchmark_filter=SearchWindow
// ORVANTA_BENCH_SEARCH_FOLDERS sets another number of folders (a tree of
// its own in the cache). Each row prints a BENCHROW line: ours, find, ratio.

#include "BenchHome.h"
#include "BenchMedian.h"
#include "designer/ui/DesignControls.h"
#include "icons/ui/frmDvPicQLN.h"
#include "icons/ui/frmICSERCH.h"
#include "platform/Drives.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSearchTopFolders = 20;
constexpr int kDefaultSearchFolders = 20000;
constexpr int kDeepLevels = 1000;
constexpr int kDeepIconEvery = 28;
const char *const kSearchTreeFiles[] = {"n0.ico", "n1.bmp", "n2.jpg", "n3.rle", "n4.wmf",
                                        "n5.emf", "n6.gif", "n7.dat", "n8.txt", "n9.doc"};
const char *const kPictureMasks[] = {"*.bmp", "*.jpg", "*.rle", "*.wmf", "*.emf", "*.gif"};

QString benchCache()
{
    return QStringLiteral("/tmp/orvanta-bench-cache");
}

int searchFolders()
{
    const int asked = qEnvironmentVariableIntValue("ORVANTA_BENCH_SEARCH_FOLDERS");
    return asked > 0 ? asked : kDefaultSearchFolders;
}

void touch(const QString &path)
{
    QFile made(path);
    made.open(QIODevice::WriteOnly);
}

// Made once: a half-made tree (no mark) is made again from the start.
QString cachedTree(const QString &name, const std::function<void(const QString &root)> &make)
{
    const QString root = benchCache() + u'/' + name;
    if (QFile::exists(root + QStringLiteral(".made")))
        return root;
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    make(root);
    touch(root + QStringLiteral(".made"));
    return root;
}

QString wideTree()
{
    const int folders = searchFolders();
    return cachedTree(QStringLiteral("search-%1").arg(folders), [folders](const QString &root) {
        for (int folder = 0; folder < folders; ++folder) {
            const QString path =
                root + QStringLiteral("/t%1/f%2/").arg(folder % kSearchTopFolders).arg(folder / kSearchTopFolders);
            QDir().mkpath(path);
            for (const char *file : kSearchTreeFiles)
                touch(path + QLatin1String(file));
        }
    });
}

QString deepTree()
{
    return cachedTree(QStringLiteral("deep-%1").arg(kDeepLevels), [](const QString &root) {
        QString path = root;
        for (int level = 0; level < kDeepLevels; ++level) {
            path += QStringLiteral("/d");
            QDir().mkpath(path);
            touch(path + QStringLiteral("/other.txt"));
            if (level % kDeepIconEvery == 0)
                touch(path + QStringLiteral("/level.ico"));
        }
    });
}

// The tree as the only drive of the machine.
class TreeDrive : public orv::Drives {
  public:
    explicit TreeDrive(QString root) : root_(std::move(root)) {}
    QList<orv::Drive> drives() const override { return {{root_, orv::DriveType::Fixed}}; }
    orv::DriveSpace space(const QString &) const override { return {}; }

  private:
    QString root_;
};

struct SearchWindowBench {
    SearchWindowBench()
    {
        orv::createDesignControls(controls, &owner);
        controls.Command6->setText(QStringLiteral("Icon Search"));
    }
    QTemporaryDir dir;
    bool started = (orv::bench::startBenchHome(dir), true);
    QWidget owner;
    orv::DesignControls controls;
};

// Never destroyed: its windows would go after Qt's own thread data at exit.
SearchWindowBench &searchWindowBench()
{
    static SearchWindowBench *bench = new SearchWindowBench;
    return *bench;
}

void searchOnlyIn(const QString &root)
{
    searchWindowBench();
    orv::PlatformServices services = orv::platform::install({});
    services.drives = std::make_unique<TreeDrive>(root + u'/');
    orv::platform::install(std::move(services));
}

// Seconds find takes and the lines it prints.
std::pair<double, qint64> runFind(const QString &root, const QStringList &masks)
{
    QStringList arguments{root, QStringLiteral("-xdev"), QStringLiteral("(")};
    for (const QString &mask : masks) {
        if (arguments.size() > 3)
            arguments << QStringLiteral("-o");
        arguments << QStringLiteral("-iname") << mask;
    }
    arguments << QStringLiteral(")");
    QElapsedTimer clock;
    clock.start();
    QProcess find;
    find.setStandardErrorFile(QProcess::nullDevice());
    find.start(QStringLiteral("find"), arguments);
    find.waitForFinished(-1);
    const qint64 lines = find.readAllStandardOutput().count('\n');
    return {double(clock.nsecsElapsed()) / 1e9, lines};
}

void printBenchRow(const QString &tool, double ours, double reference, double goal)
{
    std::printf("BENCHROW|%s|%.3f s|%.3f s|%.2fx|<= %.1fx\n", qPrintable(tool), ours, reference, ours / reference,
                goal);
    std::fflush(stdout);
}

// Start pressed, the event loop run until the designer's button reads "Icon
// Search" again; the seconds and the paths listed.
std::pair<double, int> runIconSearch(int option)
{
    SearchWindowBench &bench = searchWindowBench();
    const char *const keys[] = {"sec0", "sec1", "sec2"};
    for (int i = 0; i < 3; ++i)
        orv::platform::settings().save(QStringLiteral("CColors"), QLatin1String(keys[i]),
                                       i == option ? QStringLiteral("True") : QStringLiteral("False"));
    orv::frmICSERCH *window = orv::frmICSERCH::showIconSearch(bench.controls, &bench.owner, {});
    QCoreApplication::processEvents();
    QEventLoop loop;
    QObject::connect(&window->search(), &orv::IconSearch::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    window->Command1[2]->click();
    if (window->search().running())
        loop.exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (bench.controls.Command6->text() != QStringLiteral("Icon Search"))
        std::fprintf(stderr, "the icon search did not end with its caption\n");
    const int listed = bench.controls.List3->count();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {seconds, listed};
}

void iconSearchRow(benchmark::State &state, const QString &root, const QString &tool)
{
    searchOnlyIn(root);
    const int option = int(state.range(0));
    runFind(root, {QStringLiteral("*.ico")});
    std::vector<double> ours, finds;
    int listed = 0;
    qint64 found = 0;
    for (auto _ : state) {
        const auto [findSeconds, findLines] = runFind(root, {QStringLiteral("*.ico")});
        finds.push_back(findSeconds);
        found = findLines;
        const auto [seconds, count] = runIconSearch(option);
        ours.push_back(seconds);
        listed = count;
        state.SetIterationTime(seconds);
    }
    state.counters["listed"] = listed;
    state.counters["find"] = double(found);
    const char *const options[] = {"Show Icons", "Show Search path", "ProgressBar Only"};
    printBenchRow(tool + QStringLiteral(", ") + QLatin1String(options[option]), orv::bench::median(ours),
                  orv::bench::median(finds), 1.5);
}

// Option 1 "Show Search path", 2 " ProgressBar Only".
void BM_SearchWindowIcons(benchmark::State &state)
{
    const QString root = wideTree();
    iconSearchRow(state, root, QStringLiteral("Icon search window, %1 files").arg(searchFolders() * 10));
}
BENCHMARK(BM_SearchWindowIcons)
    ->ArgName("option")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SearchWindowIconsDeep(benchmark::State &state)
{
    iconSearchRow(state, deepTree(), QStringLiteral("Icon search window, %1-level tree").arg(kDeepLevels));
}
BENCHMARK(BM_SearchWindowIconsDeep)
    ->ArgName("option")
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Search pressed for all six types over Drives, the event loop run until the
// window's caption gives the seconds; the seconds and the paths listed.
std::pair<double, qint64> runPictureSearch()
{
    SearchWindowBench &bench = searchWindowBench();
    orv::PictureSearchDesign design;
    design.controls = &bench.controls;
    design.designer = &bench.owner;
    orv::frmDvPicQLN *window = orv::frmDvPicQLN::showPictureSearch(design, &bench.owner);
    window->Wserengine->setCurrentIndex(0);
    window->WLoptINALL[1]->click();
    window->ImageCombo1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QEventLoop loop;
    QObject::connect(&window->engine(), &orv::PictureSearch::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    window->Command1->click();
    loop.exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (!window->windowTitle().endsWith(QStringLiteral("Sec's")))
        std::fprintf(stderr, "the picture search did not end with its caption\n");
    qint64 listed = 0;
    for (int type = 0; type < 6; ++type)
        listed += window->resultList(type)->model()->rowCount();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {seconds, listed};
}

void BM_SearchWindowPictures(benchmark::State &state)
{
    const QString root = wideTree();
    searchOnlyIn(root);
    QStringList masks;
    for (const char *mask : kPictureMasks)
        masks << QLatin1String(mask);
    runFind(root, masks);
    std::vector<double> ours, finds;
    qint64 listed = 0, found = 0;
    for (auto _ : state) {
        const auto [findSeconds, findLines] = runFind(root, masks);
        finds.push_back(findSeconds);
        found = findLines;
        const auto [seconds, count] = runPictureSearch();
        ours.push_back(seconds);
        listed = count;
        state.SetIterationTime(seconds);
    }
    state.counters["listed"] = double(listed);
    state.counters["find"] = double(found);
    printBenchRow(QStringLiteral("Picture search window, all six types, %1 files").arg(searchFolders() * 10),
                  orv::bench::median(ours), orv::bench::median(finds), 1.5);
}
BENCHMARK(BM_SearchWindowPictures)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
