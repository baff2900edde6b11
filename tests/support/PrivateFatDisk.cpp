#include "support/PrivateFatDisk.h"

#include "support/EndWithThisProcess.h"
#include "support/StopProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/statfs.h>
#include <unistd.h>

namespace orv::test {
namespace {

constexpr int kSectorBytes = 512;
constexpr int kToolMs = 30000;
constexpr int kMountMs = 30000;
constexpr long kFuseMagic = 0x65735546;

bool mounted(const QString &folder)
{
    struct statfs disk {};
    return ::statfs(QFile::encodeName(folder).constData(), &disk) == 0 && long(disk.f_type) == kFuseMagic;
}

// Runs a tool to its end within a bounded time; its output when it failed.
QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    endWithThisProcess(process);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    const bool ended = process.waitForFinished(kToolMs);
    if (!ended)
        stopProcess(process, 0);
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
}

} // namespace

QString PrivateFatDisk::unavailable()
{
    // A desktop lets every user mount through FUSE; a container often keeps
    // /dev/fuse to root.
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return QStringLiteral("/dev/fuse cannot be opened by this user");
    for (const char *tool : {"fusefat", "mkfs.vfat", "fusermount"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty() &&
            QStandardPaths::findExecutable(QString::fromLatin1(tool),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                .isEmpty())
            return QStringLiteral("no ") + QString::fromLatin1(tool);
    }
    return {};
}

PrivateFatDisk::PrivateFatDisk(int clusterBytes, qint64 diskBytes) : clusterBytes_(clusterBytes), diskBytes_(diskBytes)
{
    endWithThisProcess(fusefat_);
    fusefat_.setProcessChannelMode(QProcess::MergedChannels);
    failure_ = unavailable();
    if (failure_.isEmpty())
        failure_ = mount();
}

PrivateFatDisk::~PrivateFatDisk()
{
    unmount();
}

QString PrivateFatDisk::mount()
{
    const QString image = root_.filePath(QStringLiteral("disk.img"));
    QFile file(image);
    if (!root_.isValid() || !QDir().mkpath(folder()) || !file.open(QIODevice::WriteOnly) || !file.resize(diskBytes_))
        return QStringLiteral("no room for the disk's image in ") + root_.path();
    file.close();
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"),
                                                        {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (QString made = run(mkfs, {QStringLiteral("-S"), QString::number(kSectorBytes), QStringLiteral("-s"),
                                  QString::number(clusterBytes_ / kSectorBytes), image});
        !made.isEmpty())
        return made;
    // In the foreground, fusefat is the test's child and ends with it; its
    // mount helper then unmounts the disk (auto_unmount). What it says goes
    // to a file: it says much once the disk is full, and a pipe nobody reads
    // while the test waits on a write would hold both for good.
    const QString said = root_.filePath(QStringLiteral("fusefat.log"));
    fusefat_.setStandardOutputFile(said);
    fusefat_.start(QStringLiteral("fusefat"),
                   {QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("rw+,auto_unmount"), image, folder()});
    const QDeadlineTimer deadline(kMountMs);
    while (!mounted(folder())) {
        if (fusefat_.waitForFinished(20) || fusefat_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            QFile log(said);
            return QStringLiteral("fusefat did not mount the disk: ") +
                   QString::fromLocal8Bit(log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray());
        }
    }
    return {};
}

void PrivateFatDisk::unmount()
{
    // A lazy unmount never waits on a file still open there; a bounded wait
    // on each step, so a test never hangs on it.
    if (mounted(folder()))
        (void)run(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), folder()});
    stopProcess(fusefat_);
    if (mounted(folder()))
        (void)run(QStringLiteral("umount"), {QStringLiteral("-l"), folder()});
}

} // namespace orv::test
