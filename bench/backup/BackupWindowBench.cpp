/*
 * Times a backup of a generated CaseProjects tree through the backup window against cp -a followed
 * by sync of the same tree. The program folder points into a temporary folder, a dialogs object
 * answers every prompt, and the 500 projects are written once. Each round then empties the target,
 * runs the window's backup and times the copy. The medians of each side become counters and one
 * BENCHROW line whose goal is at most twice the copy's time.
 */
#include "BenchHome.h"
#include "BenchMedian.h"
#include "BenchRow.h"
#include "backup/ui/BackupStatusDisplay.h"
#include "backup/ui/StatusBanner.h"
#include "backup/ui/frmBackup.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// A backup of CaseProjects as people have it: 500 projects of four files
// each (the project and its three panel pictures), 196 MB in all.
constexpr int kProjects = 500;
// 2 << 10 is 2,048 bytes. With the three pictures, a project is 2,048 + 140,000 + 140,000 +
// 109,000 = 391,048 bytes, and 500 of them are 195,524,000 bytes: the 196 MB named in the row.
constexpr qint64 kProjectFileBytes = 2 << 10;
constexpr qint64 kPictureBytes[3] = {140'000, 140'000, 109'000};
constexpr int kCaseProjectsCategory = 6;
// Three samples of each side per run; with one iteration, the median is the middle one.
constexpr int kRounds = 3;

// Answers the backup's prompts: the folder it asks for, Yes to the rest.
class BackupBenchDialogs : public orv::Dialogs {
  public:
    explicit BackupBenchDialogs(QString folder) : folder_(std::move(folder)) {}
    orv::MsgBoxResult msgBox(const QString &, int, const QString &) override { return orv::vbYes; }
    orv::MsgBoxResult msgBox(const QString &, int, const QString &, const orv::HelpRequest &) override
    {
        return orv::vbYes;
    }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> openFile(const orv::FileDialogRequest &) override { return {}; }
    std::optional<QStringList> openFiles(const orv::FileDialogRequest &) override { return {}; }
    std::optional<orv::SaveFileChoice> saveFile(const orv::FileDialogRequest &) override { return {}; }
    std::optional<orv::BgrColor> chooseColor(orv::BgrColor, const QString &) override { return {}; }
    std::optional<orv::FontChoice> chooseFont(const orv::FontChoice &, const QString &) override { return {}; }
    // The folder asked for is always the one given at construction, so the backup writes into the
    // bench's disk folder.
    std::optional<QString> browseFolder(const QString &, const QString &) override { return folder_; }
    bool printerDialog(orv::Printer &, orv::PrinterDialogKind) override { return false; }

  private:
    QString folder_;
};

void writeBenchFile(const QString &path, qint64 bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    // Every byte is set, and the i >> 9 term changes the pattern every 512 bytes; a file that
    // cannot be opened is left unwritten with no error.
    for (qint64 i = 0; i < bytes; ++i)
        data[i] = char(i * 7 + (i >> 9));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

void writeCaseProjects(const QString &folder)
{
    QDir().mkpath(folder);
    for (int i = 0; i < kProjects; ++i) {
        const QString name = QStringLiteral("%1/Case%2").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        writeBenchFile(name + QLatin1String(".QLN"), kProjectFileBytes);
        for (int p = 0; p < 3; ++p)
            writeBenchFile(name + QStringLiteral("_%1.ovp").arg(p), kPictureBytes[p]);
    }
}

// Both copies start with nothing of the tree waiting to be written.
double secondsOf(const std::function<void()> &run)
{
    ::sync();
    QElapsedTimer clock;
    clock.start();
    run();
    return double(clock.nsecsElapsed()) / 1e9;
}

// "Make Back Up Now" on a hard disk with CaseProjects ticked, from the click
// to the success banner: the time the person waits.
double backupThroughWindow(const QString &target)
{
    ::sync();
    orv::frmBackup window;
    window.Form_Load();
    window.optDisktype[3]->click();
    // Of boxes 1 to 10, only index 6 is ticked and the others are cleared.
    for (int i = 1; i <= 10; ++i)
        window.chkReg[size_t(i)]->setChecked(i == kCaseProjectsCategory);
    window.show();
    QElapsedTimer clock;
    double seconds = -1;
    QTimer watch;
    // The poll runs only when the event loop turns, so the time is caught only if the click's
    // handling turns it. The time is taken at the first poll that sees the success text, up to
    // about a millisecond late, and it stays -1 if the banner never shows that text before the
    // click returns.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (seconds < 0 && window.status->banner->text() == QLatin1String("BackUp Operation Successful"))
            seconds = double(clock.nsecsElapsed()) / 1e9;
    });
    watch.start(1);
    clock.start();
    window.cmd->click();
    if (seconds < 0)
        std::fprintf(stderr, "the backup did not succeed: %s\n", qPrintable(window.status->banner->text()));
    return seconds;
}

void BackupOfCaseProjects(benchmark::State &state)
{
    QTemporaryDir dir;
    orv::bench::startBenchHome(dir);
    // The dialogs in the services that install hands back are replaced with BackupBenchDialogs,
    // and the set is installed again, so the backup's prompts are answered by the bench.
    orv::PlatformServices services = orv::platform::install({});
    const QString target = dir.filePath(QStringLiteral("disk"));
    services.dialogs = std::make_unique<BackupBenchDialogs>(target);
    orv::platform::install(std::move(services));
    const QString caseProjects = dir.filePath(QStringLiteral("home/CaseProjects"));
    writeCaseProjects(caseProjects);
    const QString cpTarget = dir.filePath(QStringLiteral("cp"));

    std::vector<double> ours, reference;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            // Emptying both targets each round makes every backup and every copy write the whole
            // tree into an empty folder.
            QDir(target).removeRecursively();
            QDir().mkpath(target);
            const double seconds = backupThroughWindow(target);
            // A failed backup ends the run with no row printed.
            if (seconds < 0) {
                state.SkipWithError("the backup did not succeed");
                return;
            }
            ours.push_back(seconds);
            QDir(cpTarget).removeRecursively();
            reference.push_back(secondsOf([&] {
                QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), caseProjects, cpTarget});
                QProcess::execute(QStringLiteral("sync"), {});
            }));
        }
    }
    const double ourSeconds = orv::bench::median(ours);
    const double referenceSeconds = orv::bench::median(reference);
    state.counters["ours s"] = ourSeconds;
    state.counters["cp -a + sync s"] = referenceSeconds;
    state.counters["ratio"] = ourSeconds / referenceSeconds;
    orv::bench::printRatioRow(QStringLiteral("Backup of CaseProjects, 500 projects, 2,000 files, 196 MB"), ourSeconds,
                              referenceSeconds, QStringLiteral("cp -a + sync"), 2);
}
BENCHMARK(BackupOfCaseProjects)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
