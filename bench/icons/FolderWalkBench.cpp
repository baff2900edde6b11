// The disk searches' folder walk beside `find -xdev -iname '*.ico'` over the
// same trees: a generated one of 200000 files in 20000 folders (made once,
// in a temporary folder, one file in ten an icon) and /usr. Both are timed
// warm, after a first walk has filled the system's caches:
//   build/bench/bench_icons --benchmark_filter=Walk
// The walker should stay within a small factor of find.

#include "icons/FolderWalker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWalkTopFolders = 20;
constexpr int kWalkFoldersEach = 1000;
constexpr int kWalkFilesEach = 10;

const QString &generatedWalkTree()
{
    static QTemporaryDir dir;
    static const QString root = [] {
        for (int top = 0; top < kWalkTopFolders; ++top) {
            for (int folder = 0; folder < kWalkFoldersEach; ++folder) {
                const QString path = dir.filePath(QStringLiteral("t%1/f%2/").arg(top).arg(folder));
                QDir().mkpath(path);
                for (int file = 0; file < kWalkFilesEach; ++file) {
                    QFile made(path + QStringLiteral("n%1.%2").arg(file).arg(file == 0 ? "ICO" : "dat"));
                    made.open(QIODevice::WriteOnly);
                }
            }
        }
        return dir.path();
    }();
    return root;
}

QString walkTreeOf(int which)
{
    return which == 0 ? generatedWalkTree() : QStringLiteral("/usr");
}

long walkOnce(const QString &root)
{
    long found = 0;
    orv::FolderWalker walker(QStringLiteral("*.ico"));
    walker.walk(root, [&found](const QString &) { ++found; });
    return found;
}

void BM_WalkWithFolderWalker(benchmark::State &state)
{
    const QString root = walkTreeOf(int(state.range(0)));
    long found = walkOnce(root);
    for (auto _ : state)
        found = walkOnce(root);
    state.counters["found"] = double(found);
}

// The same walk by find, on one file system like the walker.
void BM_WalkWithFind(benchmark::State &state)
{
    const QString root = walkTreeOf(int(state.range(0)));
    qint64 found = 0;
    for (auto _ : state) {
        QProcess find;
        find.setStandardErrorFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"),
                   {root, QStringLiteral("-xdev"), QStringLiteral("-iname"), QStringLiteral("*.ico")});
        find.waitForFinished(-1);
        found = find.readAllStandardOutput().count('\n');
    }
    state.counters["found"] = double(found);
}

} // namespace

BENCHMARK(BM_WalkWithFolderWalker)->ArgName("usr")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkWithFind)->ArgName("usr")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
