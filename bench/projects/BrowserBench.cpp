#include "BenchRow.h"
#include "BusyPicture.h"
#include "ProjectBenchSetUp.h"
#include "ResidentMemory.h"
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
#include <unistd.h>

namespace {

using orv::bench::ProjectBenchHome;

// count case projects in CaseProjects. With their own pictures each has three
// bitmaps of the panels' sizes; else every file names the first one's, which
// the browser finds beside them all the same. False when one could not be
// written.
bool writeCaseProjects(const ProjectBenchHome &home, int count, bool ownPictures)
{
    QDir().mkpath(home.path(QStringLiteral("CaseProjects")));
    const std::array<QImage, 3> pictures{orv::bench::busyPicture({270, 270}), orv::bench::busyPicture({263, 301}),
                                         orv::bench::busyPicture({263, 22})};
    const QString first = home.path(QStringLiteral("CaseProjects/Case000.QLN"));
    for (int i = 0; i < count; ++i) {
        const QString file = home.path(QStringLiteral("CaseProjects/Case%1.QLN").arg(i, 3, 10, QLatin1Char('0')));
        if (i > 0 && !ownPictures) {
            if (!QFile::copy(first, file))
                return false;
            continue;
        }
        orv::DesignRecord record;
        for (int p = 0; p < 3; ++p)
            record.picturePaths[size_t(p)] = newPicturePath(orv::DesignKind::Project, orv::DesignPicture(p), file);
        if (orv::writeDesignFile(file, orv::DesignKind::Project, record, pictures).number != 0)
            return false;
    }
    return true;
}

// The case-projects browser over the program folder, listing case projects.
struct BrowserBench {
    ProjectBenchHome home;
    QWidget client;
    orv::DesignControls controls;
    QAction mnuSave;
    std::unique_ptr<orv::ProjectCommands> projects;
    bool written = false;

    explicit BrowserBench(int count, bool ownPictures)
    {
        written = writeCaseProjects(home, count, ownPictures);
        orv::createDesignControls(controls, &client);
        projects = std::make_unique<orv::ProjectCommands>(controls, &mnuSave, &client);
        orv::projectState().bTemplateView = false;
    }

    orv::frmCaseProjects *show() { return orv::frmCaseProjects::showBrowser(controls, projects->opening, &client); }

    // False, with the run marked failed, when the case projects are not all there.
    bool ready(benchmark::State &state) const
    {
        if (!written)
            state.SkipWithError("the case projects were not written");
        return written;
    }
};

// "Zip All && Export" of 200 projects: 200 design files and 600 bitmaps into
// one archive, with the progress bar told as it goes.
void ZipAll200Projects(benchmark::State &state)
{
    BrowserBench bench(200, true);
    if (!bench.ready(state))
        return;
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

// count case projects in folder, each with three pictures of the panels'
// sizes: hard links to the files of the one project in CaseProjects, so that
// the disk holds little more than the archive made of them. False when one
// could not be made.
bool linkCaseProjects(const ProjectBenchHome &home, const QString &folder, int count)
{
    const QDir first(home.path(QStringLiteral("CaseProjects")));
    const QStringList firstFiles = first.entryList({QStringLiteral("*Case000*")}, QDir::Files);
    if (firstFiles.size() != 4 || !QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        for (const QString &file : firstFiles) {
            QString name = file;
            name.replace(QStringLiteral("Case000"), QStringLiteral("Case%1").arg(i, 4, 10, QLatin1Char('0')));
            if (::link(QFile::encodeName(first.filePath(file)).constData(),
                       QFile::encodeName(folder + QLatin1Char('/') + name).constData()) != 0)
                return false;
        }
    }
    return true;
}

// The process's peak resident size in MB while "Zip All && Export" packs the
// projects of folder, with the progress bar told as it goes; 0 when the
// archive was not written.
double zipAllPeakMb(const ProjectBenchHome &home, const QString &folder)
{
    const QString list = folder + QStringLiteral("/*.QLN!") + folder + QStringLiteral("/*.ovp");
    const QString archive = home.path(QStringLiteral("Export/CasePjts.CTZ"));
    int shown = 0;
    orv::bench::resetPeakResident();
    const qint64 before = orv::bench::residentKb();
    const bool written = orv::ZipFiles(folder, archive, list, [&shown](int percent) { shown = percent; }).isEmpty();
    const qint64 peak = std::max(orv::bench::peakResidentKb(), before);
    benchmark::DoNotOptimize(shown);
    QFile::remove(archive);
    return written ? double(peak) / 1024 : 0;
}

// The memory "Zip All && Export" takes does not grow with the archive: the
// process's peak while 1,000 projects go into one (about 476 MB) against its
// peak for 200 (about 95 MB). An archive built in memory first took about
// its own size beside the program (114 MB and 488 MB). What may grow is
// libzip's account of each entry, about a kilobyte, which the archive's
// closing directory is written from.
void ZipAllPeakMemoryStaysFlat(benchmark::State &state)
{
    BrowserBench bench(1, true);
    if (!bench.ready(state))
        return;
    QDir().mkpath(bench.home.path(QStringLiteral("Export")));
    const QString few = bench.home.path(QStringLiteral("Few"));
    const QString many = bench.home.path(QStringLiteral("Many"));
    if (!linkCaseProjects(bench.home, few, 200) || !linkCaseProjects(bench.home, many, 1000)) {
        state.SkipWithError("the projects could not be linked");
        return;
    }
    double fewMb = 0;
    double manyMb = 0;
    for (auto _ : state) {
        fewMb = zipAllPeakMb(bench.home, few);
        manyMb = zipAllPeakMb(bench.home, many);
    }
    if (fewMb == 0 || manyMb == 0) {
        state.SkipWithError("the archive was not written");
        return;
    }
    orv::bench::printBenchRow(QStringLiteral("Zip All & Export peak memory, 1,000 against 200 projects"),
                              QStringLiteral("%1 MB").arg(manyMb, 0, 'f', 1),
                              QStringLiteral("%1 MB (200 projects)").arg(fewMb, 0, 'f', 1),
                              QStringLiteral("%1 x").arg(manyMb / fewMb, 0, 'f', 2), QStringLiteral("<= 1.2 x"));
}
BENCHMARK(ZipAllPeakMemoryStaysFlat)->Unit(benchmark::kSecond)->Iterations(1);

// Showing the browser over 500 case projects: its mode, then the listing.
void ShowBrowserOver500(benchmark::State &state)
{
    BrowserBench bench(500, false);
    if (!bench.ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.show());
}
BENCHMARK(ShowBrowserOver500)->Unit(benchmark::kMillisecond);

// One preview after the next in a list of 500: the title and three thumbnails.
void PreviewOver500(benchmark::State &state)
{
    BrowserBench bench(500, false);
    if (!bench.ready(state))
        return;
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
