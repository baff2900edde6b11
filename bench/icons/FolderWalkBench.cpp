#include "icons/FolderWalker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 20000 folders of 10 files each (one in ten an icon), below 20 top folders:
// made once for every benchmark of the run.
const QString &generatedTree()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        for (int top = 0; top < 20; ++top) {
            for (int folder = 0; folder < 1000; ++folder) {
                const QString path = dir.filePath(QStringLiteral("t%1/f%2").arg(top).arg(folder));
                QDir().mkpath(path);
                for (int file = 0; file < 10; ++file) {
                    QFile made(path + QStringLiteral("/n%1.%2").arg(file).arg(file == 0 ? "ICO" : "dat"));
                    made.open(QIODevice::WriteOnly);
                }
            }
        }
        made = true;
    }
    static const QString root = dir.path();
    return root;
}

void walkWithWalker(benchmark::State &state, const QString &root)
{
    long found = 0;
    for (auto _ : state) {
        found = 0;
        orv::FolderWalker walker(QStringLiteral("*.ico"));
        walker.walk(root, [&found](const QString &) { ++found; });
    }
    state.counters["found"] = double(found);
}

// The same walk by find, on one file system, its output thrown away.
void walkWithFind(benchmark::State &state, const QString &root)
{
    for (auto _ : state) {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        find.setStandardErrorFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"),
                   {root, QStringLiteral("-xdev"), QStringLiteral("-iname"), QStringLiteral("*.ico")});
        find.waitForFinished(-1);
    }
}

void BM_WalkerGeneratedTree(benchmark::State &state)
{
    walkWithWalker(state, generatedTree());
}
void BM_FindGeneratedTree(benchmark::State &state)
{
    walkWithFind(state, generatedTree());
}
void BM_WalkerUsr(benchmark::State &state)
{
    walkWithWalker(state, QStringLiteral("/usr"));
}
void BM_FindUsr(benchmark::State &state)
{
    walkWithFind(state, QStringLiteral("/usr"));
}

BENCHMARK(BM_WalkerGeneratedTree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindGeneratedTree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkerUsr)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindUsr)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
