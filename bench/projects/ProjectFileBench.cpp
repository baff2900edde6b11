#include "designer/ui/DesignControls.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ui/DesktopPlatform.h"
#include "projects/ui/ProjectCommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// Every file dialog picks the one project; no other prompt is expected.
class FixedProjectDialogs : public orv::Dialogs {
  public:
    explicit FixedProjectDialogs(QString path) : path_(std::move(path)) {}
    orv::MsgBoxResult msgBox(const QString &, int, const QString &) override { return orv::vbOK; }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> openFile(const orv::FileDialogRequest &) override { return path_; }
    std::optional<QStringList> openFiles(const orv::FileDialogRequest &) override { return {}; }
    std::optional<QString> saveFile(const orv::FileDialogRequest &) override { return path_; }
    std::optional<orv::BgrColor> chooseColor(orv::BgrColor, const QString &) override { return {}; }
    std::optional<orv::FontChoice> chooseFont(const orv::FontChoice &, const QString &) override { return {}; }
    std::optional<QString> browseFolder(const QString &, const QString &) override { return {}; }

  private:
    QString path_;
};

QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_projects";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A designer with its project commands, on a program folder of its own.
struct ProjectBench {
    QApplication &app = application();
    QTemporaryDir dir;
    QWidget client;
    orv::DesignControls controls;
    QAction mnuSave;
    std::unique_ptr<orv::ProjectCommands> projects;
    QString path;

    ProjectBench()
    {
        qputenv("ORVANTA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
        qputenv("ORVANTA_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
        qputenv("ORVANTA_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
        orv::installDesktopPlatform();
        path = dir.filePath(QStringLiteral("home/CaseProjects/Bench.QLN"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        orv::PlatformServices services = orv::platform::install(orv::PlatformServices{});
        services.dialogs = std::make_unique<FixedProjectDialogs>(path);
        orv::platform::install(std::move(services));
        orv::createDesignControls(controls, &client);
        projects = std::make_unique<orv::ProjectCommands>(controls, &mnuSave, &client);
    }
};

// Save As over the project: 29 keys and three bitmaps.
void SaveAsProject(benchmark::State &state)
{
    ProjectBench bench;
    for (auto _ : state)
        bench.projects->saving.mnuSaveAs_Click();
}
BENCHMARK(SaveAsProject)->Unit(benchmark::kMillisecond);

// Opening it again: the keys restyle the end labels, then the three pictures.
void OpenProject(benchmark::State &state)
{
    ProjectBench bench;
    bench.projects->saving.mnuSaveAs_Click();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.projects->opening.OpenProjectOrTemplate(bench.path, false));
}
BENCHMARK(OpenProject)->Unit(benchmark::kMillisecond);

} // namespace
