// The picture search's walk beside `find -iname '*.bmp'` over the same
// trees: a generated one of 200000 files in 20000 folders (made once, in a
// temporary folder) and /usr. Both are timed warm, after a first walk has
// filled the system's caches:
//   build/bench/bench_icons --benchmark_filter=Walk
// The walk should stay within a small factor of find.

#include "icons/PictureSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTopFolders = 200;
constexpr int kFoldersEach = 100;
constexpr int kFilesEach = 10;

QCoreApplication &benchApplication()
{
    static int argc = 1;
    static char name[] = "bench_icons";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// 200 folders of 100 folders of 10 files each, one a picture.
const QString &generatedPictureTree()
{
    static QTemporaryDir dir;
    static const QString root = [] {
        for (int top = 0; top < kTopFolders; ++top)
            for (int sub = 0; sub < kFoldersEach; ++sub) {
                const QString folder = dir.filePath(QStringLiteral("t%1/s%2/").arg(top).arg(sub));
                QDir().mkpath(folder);
                for (int f = 0; f < kFilesEach; ++f) {
                    QFile file(folder + QStringLiteral("f%1.%2").arg(f).arg(f == 0 ? "BMP" : "txt"));
                    file.open(QIODevice::WriteOnly);
                }
            }
        return dir.path() + QLatin1Char('/');
    }();
    return root;
}

QString treeOf(int which)
{
    return which == 0 ? generatedPictureTree() : QStringLiteral("/usr/");
}

void BM_PictureWalk(benchmark::State &state)
{
    const QString root = treeOf(int(state.range(0)));
    orv::PictureSearch search({});
    search.run(0, {{root}, true});
    for (auto _ : state) {
        search.run(0, {{root}, true});
        benchmark::DoNotOptimize(search.count(0));
    }
    state.counters["found"] = double(search.count(0));
}

void BM_FindIname(benchmark::State &state)
{
    benchApplication();
    const QString root = treeOf(int(state.range(0)));
    qint64 found = 0;
    for (auto _ : state) {
        QProcess find;
        find.start(QStringLiteral("find"), {root, QStringLiteral("-iname"), QStringLiteral("*.bmp")});
        find.waitForFinished(-1);
        found = find.readAllStandardOutput().count('\n');
    }
    state.counters["found"] = double(found);
}

} // namespace

BENCHMARK(BM_PictureWalk)->ArgName("usr")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindIname)->ArgName("usr")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
