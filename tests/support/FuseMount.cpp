/*
 * Helpers the private FUSE disks share. One checks that this user may mount and that the tools
 * exist. Another starts the mount as a child process and polls until statfs reports FUSE at the
 * folder. The rest run the unmount tools within a time bound and list a folder once the hidden
 * names FUSE gives removed open files are gone. Every wait has a deadline, so a test cannot hang
 * on a mount.
 */
#include "support/FuseMount.h"

#include "support/EndWithThisProcess.h"
#include "support/StopProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <sys/statfs.h>
#include <unistd.h>

namespace orv::test {
namespace {

constexpr int kToolMs = 30000;
constexpr int kMountMs = 30000;
// The f_type that statfs reports for a FUSE mount; fuseMounted compares against it.
constexpr long kFuseMagic = 0x65735546;
constexpr int kLetGoMs = 10000;

} // namespace

QString fuseUnavailable(const QStringList &tools)
{
    // A desktop lets every user mount through FUSE; a container often keeps
    // /dev/fuse to root.
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return QStringLiteral("/dev/fuse cannot be opened by this user");
    for (const QString &tool : tools) {
        // Each tool is looked up in PATH first, then in the sbin folders, which a plain user's
        // PATH may leave out.
        if (QStandardPaths::findExecutable(tool).isEmpty() &&
            QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}).isEmpty())
            return QStringLiteral("no ") + tool;
    }
    return {};
}

bool fuseMounted(const QString &folder)
{
    struct statfs disk {};
    return ::statfs(QFile::encodeName(folder).constData(), &disk) == 0 && long(disk.f_type) == kFuseMagic;
}

QString runFuseTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    endWithThisProcess(process);
    // Merged so that readAll returns both streams as the failure text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    const bool ended = process.waitForFinished(kToolMs);
    // A tool still running after kToolMs is stopped and reported as failed.
    if (!ended)
        stopProcess(process, 0);
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
}

QString startFuseMount(QProcess &process, const QString &program, const QStringList &arguments, const QString &folder,
                       const QString &said)
{
    endWithThisProcess(process);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(said);
    process.start(program, arguments);
    const QDeadlineTimer deadline(kMountMs);
    // waitForFinished(20) doubles as the pause between polls and also catches the program exiting
    // before it mounted.
    while (!fuseMounted(folder)) {
        if (process.waitForFinished(20) || process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            QFile log(said);
            return program + QStringLiteral(" did not mount the disk: ") +
                   QString::fromLocal8Bit(log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray());
        }
    }
    return {};
}

void unmountFuse(const QString &folder, QProcess &process)
{
    // A lazy unmount never waits on a file still open there; a bounded wait
    // on each step, so a test never hangs on it.
    if (fuseMounted(folder))
        (void)runFuseTool(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), folder});
    // The process is stopped between the two unmount attempts; umount -l is the fallback when
    // fusermount did not detach the folder.
    stopProcess(process);
    if (fuseMounted(folder))
        (void)runFuseTool(QStringLiteral("umount"), {QStringLiteral("-l"), folder});
}

QStringList entriesOnceFuseLetsGo(const QString &folder, QDir::Filters filters, QDir::SortFlags sort)
{
    // A QDir of its own each time: one keeps what it listed.
    const auto hidden = [&folder] {
        return QDir(folder).entryList({QStringLiteral(".fuse_hidden*")},
                                      QDir::AllEntries | QDir::Hidden | QDir::System);
    };
    const QDeadlineTimer deadline(kLetGoMs);
    // Polls every 2 ms for up to kLetGoMs (10 s); past that, the entries are listed with the
    // hidden names still there.
    while (!hidden().isEmpty() && !deadline.hasExpired())
        QThread::msleep(2);
    return QDir(folder).entryList(filters, sort);
}

} // namespace orv::test
