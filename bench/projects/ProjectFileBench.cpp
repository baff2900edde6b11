#include "ProjectBenchSetUp.h"
#include "designer/ui/DesignControls.h"
#include "projects/DesignPicturePaths.h"
#include "projects/ProjectState.h"
#include "projects/ui/ProjectCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// A designer with its project commands, on a program folder of its own.
struct ProjectBench {
    orv::bench::ProjectBenchHome home;
    QWidget client;
    orv::DesignControls controls;
    QAction mnuSave;
    std::unique_ptr<orv::ProjectCommands> projects;
    QString path;

    ProjectBench()
    {
        path = home.path(QStringLiteral("CaseProjects/Bench.QLN"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        orv::createDesignControls(controls, &client);
        projects = std::make_unique<orv::ProjectCommands>(controls, &mnuSave, &client);
        // As Save As leaves it: the new project is the open one, and its file is there.
        QFile(path).open(QIODevice::WriteOnly);
        orv::projectState().open = {path, newPicturePath(orv::DesignKind::Project, orv::TopPicture, path),
                                    newPicturePath(orv::DesignKind::Project, orv::BottomPicture, path),
                                    newPicturePath(orv::DesignKind::Project, orv::EndLabelPicture, path)};
    }
};

// Writing the project as Save As and Save do after their dialog: 29 keys
// taken from the designer and three bitmaps.
void SaveAsProject(benchmark::State &state)
{
    ProjectBench bench;
    for (auto _ : state) {
        if (bench.projects->saving.rewriteOpenProject() != 0)
            state.SkipWithError("the project was not written");
    }
}
BENCHMARK(SaveAsProject)->Unit(benchmark::kMillisecond);

// Opening it again: the keys restyle the end labels, then the three pictures.
void OpenProject(benchmark::State &state)
{
    ProjectBench bench;
    if (bench.projects->saving.rewriteOpenProject() != 0) {
        state.SkipWithError("the project was not written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.projects->opening.OpenProjectOrTemplate(bench.path, false));
}
BENCHMARK(OpenProject)->Unit(benchmark::kMillisecond);

} // namespace
