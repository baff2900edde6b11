#include "BenchHome.h"
#include "common/MainWindowNeighbours.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "shell/ui/frmQuillon.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// A main window alone: no save prompt, tip, registration or other window.
class QuietNeighbours : public orv::MainWindowNeighbours {
  public:
    bool OpenProjectOrTemplate(const QString &, bool) override { return true; }
    int showSaveOpt() override { return DontSave; }
    void showPictureViewer(const QString &) override {}
    bool asPrtunld() override { return true; }
    void showPrintPreview(int) override {}
    void RegisterAtStartup() override {}
    void showTipOfTheDay() override {}
};

// The main window's shut-down with an unchanged design: the settings it
// writes (about sixty keys), the font list file and the close of the rest.
// Target: well under the 400 ms the exit command waits before it.
void BM_MainWindowExit(benchmark::State &state)
{
    QTemporaryDir dir;
    orv::bench::startBenchHome(dir);
    QuietNeighbours neighbours;
    for (auto _ : state) {
        state.PauseTiming();
        // The exit writes only what changed: start from a store without its keys.
        for (const char *section : {"CColors", "CCRM", "CCF"})
            orv::platform::settings().removeSection(QLatin1String(section));
        orv::platform::settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
        auto window = std::make_unique<orv::frmQuillon>(orv::CommandLine::parse({}), neighbours);
        window->Load();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window->Unload();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowExit)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
