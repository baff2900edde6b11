#include "common/MainWindowNeighbours.h"
#include "platform/ui/DesktopPlatform.h"
#include "shell/ui/frmQuillon.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The neighbours answer at once, so the figure is the main window's own start.
class QuietNeighbours : public orv::MainWindowNeighbours {
  public:
    void OpenProjectOrTemplate(const QString &, bool) override {}
    int showSaveOpt() override { return DontSave; }
    void showPictureViewer(const QString &) override {}
    void asPrtunld() override {}
    void showPrintPreview(int) override {}
    void RegisterAtStartup() override {}
    void showTipOfTheDay() override {}
};

QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_shell";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// From the main window's creation to its first paint, with a project on the
// command line and the machine's own font list, as a start from the file
// manager runs it.
void MainWindowStart(benchmark::State &state)
{
    application();
    QTemporaryDir dir;
    qputenv("ORVANTA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("ORVANTA_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    qputenv("ORVANTA_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
    orv::installDesktopPlatform();
    QuietNeighbours neighbours;
    const orv::CommandLine commandLine = orv::CommandLine::parse({dir.filePath(QStringLiteral("rock.QLN"))});
    for (auto _ : state) {
        orv::frmQuillon window(commandLine, neighbours);
        window.Load();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(MainWindowStart)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
