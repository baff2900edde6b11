// The icon search and the picture search through their windows: Start is
// pressed and the event loop runs until the end caption, beside `find` over
// the same tree, measured in the same run. The tree (200000 files in 20000
// folders: in each folder one real icon, one file of each of the six picture
// types and three others) is made once and kept for the next runs in the
// user's cache folder ($XDG_CACHE_HOME/orvanta-bench, else
// ~/.cache/orvanta-bench); a 1000-level deep tree with 36 icons is made
// beside it.
//   build/bench/bench_icons --benchmark_filter=SearchWindow      (offscreen)
// "Show Icons as they are found" costs its drawing, so its row runs on a
// real X server only (scripts/bench.sh starts an Xvfb for it):
//   DISPLAY=:N QT_QPA_PLATFORM=xcb build/bench/bench_icons --benchmark_filter=ShowIconsAsFound
// ORVANTA_BENCH_SEARCH_FOLDERS sets another number of folders (a tree of
// its own in the cache). Each row prints a BENCHROW line: ours, find, ratio.

#include "BenchHome.h"
#include "BenchMedian.h"
#include "BenchRow.h"
#include "designer/ui/DesignControls.h"
#include "icons/ui/frmDvPicQLN.h"
#include "icons/ui/frmICSERCH.h"
#include "platform/Drives.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSearchTopFolders = 20;
constexpr int kDefaultSearchFolders = 20000;
constexpr int kDeepLevels = 1000;
constexpr int kDeepIconEvery = 28;
const char *const kSearchTreeFiles[] = {"n0.ico", "n1.bmp", "n2.jpg", "n3.rle", "n4.wmf",
                                        "n5.emf", "n6.gif", "n7.dat", "n8.txt", "n9.doc"};
const char *const kPictureMasks[] = {"*.bmp", "*.jpg", "*.rle", "*.wmf", "*.emf", "*.gif"};

// Where the trees are kept between runs, or why they cannot be.
struct BenchCache {
    QString path;
    QString fault;
};

// The cache is the user's alone: made with mode 0700, and not taken when
// what stands there is a link, another user's or open to others' writes, as
// they could have put any tree there.
BenchCache makeBenchCache()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    const QString path = base + QStringLiteral("/orvanta-bench");
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(base) || (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST))
        return {{}, QStringLiteral("the bench cache %1 could not be made").arg(path)};
    struct stat made {};
    if (::lstat(name.constData(), &made) != 0 || !S_ISDIR(made.st_mode) || made.st_uid != ::geteuid() ||
        (made.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {{}, QStringLiteral("the bench cache %1 is not a folder of this user's own").arg(path)};
    return {path, {}};
}

const BenchCache &benchCache()
{
    static const BenchCache cache = makeBenchCache();
    return cache;
}

int searchFolders()
{
    const int asked = qEnvironmentVariableIntValue("ORVANTA_BENCH_SEARCH_FOLDERS");
    return asked > 0 ? asked : kDefaultSearchFolders;
}

void writeFile(const QString &path, const QByteArray &bytes = {})
{
    QFile made(path);
    made.open(QIODevice::WriteOnly);
    made.write(bytes);
}

// A 32 x 32 icon with a mask, as the icons people keep: what the window
// shows when it shows the icons found.
QByteArray iconFileBytes()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setBrush(QColor(30, 90, 200));
    painter.drawEllipse(2, 2, 28, 28);
    painter.end();
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    icon.save(&bytes, "ICO");
    return bytes.data();
}

// Made once: a half-made tree (no mark) is made again from the start. Empty
// when there is no cache to keep it in.
QString cachedTree(const QString &name, const std::function<void(const QString &root)> &make)
{
    if (benchCache().path.isEmpty())
        return {};
    const QString root = benchCache().path + u'/' + name;
    if (QFile::exists(root + QStringLiteral(".made")))
        return root;
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    make(root);
    writeFile(root + QStringLiteral(".made"));
    return root;
}

struct SearchWindowBench;
SearchWindowBench &searchWindowBench();

QString wideTree()
{
    searchWindowBench(); // the icon is drawn and written by Qt
    const int folders = searchFolders();
    return cachedTree(QStringLiteral("search-%1-icons").arg(folders), [folders](const QString &root) {
        const QByteArray icon = iconFileBytes();
        for (int folder = 0; folder < folders; ++folder) {
            const QString path =
                root + QStringLiteral("/t%1/f%2/").arg(folder % kSearchTopFolders).arg(folder / kSearchTopFolders);
            QDir().mkpath(path);
            for (const char *file : kSearchTreeFiles)
                writeFile(path + QLatin1String(file),
                          QLatin1String(file).endsWith(QLatin1String(".ico")) ? icon : QByteArray());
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
            writeFile(path + QStringLiteral("/other.txt"));
            if (level % kDeepIconEvery == 0)
                writeFile(path + QStringLiteral("/level.ico"));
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
    bool started = (orv::bench::startBenchHome(home()), true);
    QWidget owner;
    orv::DesignControls controls;

    // Its folder goes at exit, while the windows stay.
    static QTemporaryDir &home()
    {
        static QTemporaryDir dir;
        return dir;
    }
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

// Walking a tree through a search window: at most this many times find over it.
constexpr double kSearchGoalRatio = 1.5;

// One search through its window: the seconds from Start to its end, what
// went wrong (empty when nothing did), and the paths it listed and could not
// list.
struct SearchRun {
    double seconds = 0;
    QString fault;
    qint64 listed = 0;
    qint64 unlisted = 0;
};

// The rows of a search through its window beside find over the same tree, in
// turn, so both meet the same machine load. A search that goes wrong, or does
// not account for every path find prints, is an error.
void searchRow(benchmark::State &state, const QString &root, const QStringList &masks, const QString &tool,
               const std::function<SearchRun()> &search)
{
    if (root.isEmpty()) {
        state.SkipWithError(qPrintable(benchCache().fault));
        return;
    }
    searchOnlyIn(root);
    runFind(root, masks);
    std::vector<double> ours, finds;
    for (auto _ : state) {
        const auto [findSeconds, found] = runFind(root, masks);
        finds.push_back(findSeconds);
        const SearchRun run = search();
        if (!run.fault.isEmpty()) {
            state.SkipWithError(qPrintable(run.fault));
            return;
        }
        if (run.listed + run.unlisted != found) {
            state.SkipWithError(
                qPrintable(QStringLiteral("the window listed %1 paths and passed over %2; find printed %3")
                               .arg(run.listed)
                               .arg(run.unlisted)
                               .arg(found)));
            return;
        }
        ours.push_back(run.seconds);
        state.SetIterationTime(run.seconds);
        state.counters["listed"] = double(run.listed);
    }
    orv::bench::printRatioRow(tool, orv::bench::median(ours), orv::bench::median(finds), QStringLiteral("find -iname"),
                              kSearchGoalRatio);
}

// Start pressed with one display option, the event loop run until the
// search ends and the designer's button reads "Icon Search" again.
SearchRun runIconSearch(int option)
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
    SearchRun run;
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    if (bench.controls.Command6->text() != QStringLiteral("Icon Search"))
        run.fault = QStringLiteral("the icon search did not end with its caption");
    else if (option == 0 && window->Image1->pixmap().isNull())
        run.fault = QStringLiteral("the icon search showed no icon");
    run.listed = bench.controls.List3->count();
    run.unlisted = window->search().unlistedCount();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

void iconSearchRow(benchmark::State &state, const QString &root, const QString &tool)
{
    const int option = int(state.range(0));
    const char *const options[] = {"Show Icons", "Show Search path", "ProgressBar Only"};
    searchRow(state, root, {QStringLiteral("*.ico")}, tool + QStringLiteral(", ") + QLatin1String(options[option]),
              [option] { return runIconSearch(option); });
}

QString wideTreeName(const QString &window)
{
    return QStringLiteral("%1 search window, %2 files").arg(window).arg(searchFolders() * 10);
}

// Option 1 "Show Search path", 2 " ProgressBar Only"; option 0 draws and is
// timed on an X server below.
void BM_SearchWindowIcons(benchmark::State &state)
{
    iconSearchRow(state, wideTree(), wideTreeName(QStringLiteral("Icon")));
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

// "Show Icons as they are found", the option the window starts with: each
// frame draws the latest icon found, so it is timed where drawing costs what
// it costs a person, on an X server (offscreen it would cost nothing).
void BM_ShowIconsAsFoundOnX(benchmark::State &state)
{
    searchWindowBench();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("draws on an X server: run it with QT_QPA_PLATFORM=xcb under Xvfb");
        return;
    }
    iconSearchRow(state, wideTree(), wideTreeName(QStringLiteral("Icon")) + QStringLiteral(" (X server)"));
}
BENCHMARK(BM_ShowIconsAsFoundOnX)
    ->ArgName("option")
    ->Arg(0)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Search pressed for all six types over Drives, the event loop run until the
// window's caption gives the seconds.
SearchRun runPictureSearch()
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
    SearchRun run;
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    if (!window->windowTitle().endsWith(QStringLiteral("Sec's")))
        run.fault = QStringLiteral("the picture search did not end with its caption");
    for (int type = 0; type < 6; ++type)
        run.listed += window->resultList(type)->model()->rowCount();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

void BM_SearchWindowPictures(benchmark::State &state)
{
    QStringList masks;
    for (const char *mask : kPictureMasks)
        masks << QLatin1String(mask);
    searchRow(state, wideTree(), masks, wideTreeName(QStringLiteral("Picture")) + QStringLiteral(", all six types"),
              runPictureSearch);
}
BENCHMARK(BM_SearchWindowPictures)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
