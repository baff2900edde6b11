#include "BusyPicture.h"
#include "ProjectBenchSetUp.h"
#include "designer/ui/DesignControls.h"
#include "projects/DesignFile.h"
#include "projects/DesignPicturePaths.h"
#include "projects/DesignRecord.h"
#include "projects/ProjectState.h"
#include "projects/ZipFiles.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/frmCaseProjects.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

using orv::bench::ProjectBenchHome;

// count case projects in CaseProjects. With their own pictures each has three
// bitmaps of the panels' sizes; else every file names the first one's, which
// the browser finds beside them all the same.
void writeCaseProjects(const ProjectBenchHome &home, int count, bool ownPictures)
{
    QDir().mkpath(home.path(QStringLiteral("CaseProjects")));
    const std::array<QImage, 3> pictures{orv::bench::busyPicture({270, 270}), orv::bench::busyPicture({263, 301}),
                                         orv::bench::busyPicture({263, 22})};
    const QString first = home.path(QStringLiteral("CaseProjects/Case000.QLN"));
    for (int i = 0; i < count; ++i) {
        const QString file = home.path(QStringLiteral("CaseProjects/Case%1.QLN").arg(i, 3, 10, QLatin1Char('0')));
        if (i > 0 && !ownPictures) {
            QFile::copy(first, file);
            continue;
        }
        orv::DesignRecord record;
        for (int p = 0; p < 3; ++p)
            record.picturePaths[size_t(p)] = newPicturePath(orv::DesignKind::Project, orv::DesignPicture(p), file);
        orv::writeDesignFile(file, orv::DesignKind::Project, record, pictures);
    }
}

// The case-projects browser over the program folder, listing case projects.
struct BrowserBench {
    ProjectBenchHome home;
    QWidget client;
    orv::DesignControls controls;
    QAction mnuSave;
    std::unique_ptr<orv::ProjectCommands> projects;

    explicit BrowserBench(int count, bool ownPictures)
    {
        writeCaseProjects(home, count, ownPictures);
        orv::createDesignControls(controls, &client);
        projects = std::make_unique<orv::ProjectCommands>(controls, &mnuSave, &client);
        orv::projectState().bTemplateView = false;
    }

    orv::frmCaseProjects *show() { return orv::frmCaseProjects::showBrowser(controls, projects->opening, &client); }
};

// "Zip All && Export" of 200 projects: 200 design files and 600 bitmaps into
// one archive, with the progress bar told as it goes.
void ZipAll200Projects(benchmark::State &state)
{
    BrowserBench bench(200, true);
    const QString folder = bench.home.path(QStringLiteral("CaseProjects"));
    const QString list = folder + QStringLiteral("/*.QLN!") + folder + QStringLiteral("/*.ovp");
    const QString archive = bench.home.path(QStringLiteral("Export/CasePjts.CTZ"));
    QDir().mkpath(bench.home.path(QStringLiteral("Export")));
    int shown = 0;
    for (auto _ : state) {
        if (!orv::ZipFiles(folder, archive, list, [&shown](int percent) { shown = percent; }).isEmpty())
            state.SkipWithError("the archive was not written");
    }
    state.counters["archive MB"] = double(QFileInfo(archive).size()) / (1024.0 * 1024.0);
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(ZipAll200Projects)->Unit(benchmark::kMillisecond);

// Showing the browser over 500 case projects: its mode, then the listing.
void ShowBrowserOver500(benchmark::State &state)
{
    BrowserBench bench(500, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.show());
}
BENCHMARK(ShowBrowserOver500)->Unit(benchmark::kMillisecond);

// One preview after the next in a list of 500: the title and three thumbnails.
void PreviewOver500(benchmark::State &state)
{
    BrowserBench bench(500, false);
    orv::frmCaseProjects *browser = bench.show();
    int row = 0;
    for (auto _ : state) {
        browser->File1->setCurrentRow(row);
        browser->PreviewCaseProject();
        row = (row + 1) % browser->File1->count();
    }
}
BENCHMARK(PreviewOver500)->Unit(benchmark::kMillisecond);

} // namespace
