/*
 * Builds a private CUPS scheduler with one default print queue, all in a temporary folder. The
 * constructor calls setUp, which checks that the needed programs exist and makes the folders.
 * setUp picks a back end by whether the process runs as root (cups-pdf or a copied script), writes
 * cups-files.conf and cupsd.conf, starts cupsd and adds the queue with lpadmin. Any failure text
 * has the logs appended. The destructor points libcups back at its default server, stops the
 * scheduler and removes the cups-pdf settings file that only the root path writes under /etc/cups.
 */
#include "support/PrivateCupsQueue.h"

#include "support/EndWithThisProcess.h"
#include "support/RemovedAtExit.h"
#include "support/StopProcess.h"
#include "support/TestData.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <cups/cups.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace orv::test {
namespace {

// lpadmin gives this PPD to the queue whichever back end is used, and setUp fails when it is
// absent.
const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
// cups-pdf reads its settings from one folder only; a device "cups-pdf:/x"
// takes them from cups-pdf-x.conf there.
const QString kCupsPdfConfigFolder = QStringLiteral("/etc/cups");
// The scheduler's filters and back ends as installed.
const QString kCupsServerBin = QStringLiteral("/usr/lib/cups");
// This is both the back end program's file name in bin/backend and the scheme of the queue's
// device.
const QString kOwnBackEnd = QStringLiteral("orvanta-pdf");
// The same as mode 0755: read and run by all, written only by the owner.
constexpr QFileDevice::Permissions kRunnableByAll =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
// All three are in milliseconds. The first bounds the wait for cupsd to answer, the second the
// wait in printedFiles for jobs to finish, and the third each tool run and cupsd's own start.
constexpr int kStartWaitMs = 15000;
constexpr int kJobWaitMs = 60000;
constexpr int kToolWaitMs = 15000;

// The text is written as UTF-8 over any earlier content. It gives true only when the file opened
// and every byte was written.
bool writeText(const QString &file, const QString &text)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

// A file that cannot be opened reads as empty, so a missing log adds only its heading to logs().
QString readText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A program by its name, also where Debian keeps the administrator's ones (cupsd,
// lpadmin, cupsaccept, ...) in /usr/sbin, which an ordinary user's PATH lacks.
QString systemProgram(const QString &name)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    // A program found nowhere comes back as its bare name. setUp reads a path that is not absolute
    // as missing, and runTool's start then fails.
    return found.isEmpty() ? name : found;
}

struct ToolRun {
    bool ok = false;
    QString output;
};

// Both output channels are merged so that the output holds error messages too. A run that is still
// going after kToolWaitMs is killed and counts as failed. ok needs a normal exit with code 0.
ToolRun runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(systemProgram(tool), arguments);
    if (!process.waitForFinished(kToolWaitMs)) {
        process.kill();
        process.waitForFinished();
        return {false, tool + QStringLiteral(" did not finish: ") + process.errorString()};
    }
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromLocal8Bit(process.readAll())};
}

// A test that was killed leaves its cups-pdf settings behind: those whose
// output folder is gone go.
void removeStaleCupsPdfConfigs()
{
    // MultilineOption lets ^ and $ match at each line, so an "Out" line anywhere in the file is
    // found and its folder captured.
    static const QRegularExpression out(QStringLiteral("^Out (.*)$"), QRegularExpression::MultilineOption);
    // Only files named like those useCupsPdf writes are looked at; a file with no Out line is
    // kept.
    for (const QFileInfo &config :
         QDir(kCupsPdfConfigFolder).entryInfoList({QStringLiteral("cups-pdf-orvanta*.conf")}, QDir::Files))
        if (const auto m = out.match(readText(config.filePath())); m.hasMatch() && !QFileInfo::exists(m.captured(1)))
            QFile::remove(config.filePath());
}

} // namespace

// QTemporaryDir replaces the XXXXXX with a random suffix, which useCupsPdf later uses as the
// queue's id.
PrivateCupsQueue::PrivateCupsQueue() : root_(QDir::tempPath() + QStringLiteral("/orvanta-cups-XXXXXX"))
{
    removeAtProcessEnd(root_.path());
    failure_ = setUp();
    // The logs follow the reason on a new line, to explain what the scheduler saw.
    if (!failure_.isEmpty())
        failure_ += QStringLiteral("\n") + logs();
}

PrivateCupsQueue::~PrivateCupsQueue()
{
    // With a null name, libcups goes back to its default server. CUPS_SERVER itself is restored by
    // server_, the member destroyed last.
    cupsSetServer(nullptr);
    stopProcess(scheduler_, 10000);
    // This path is set only by useCupsPdf, so it is empty for a non-root run and for a setUp that
    // stopped before the file was written.
    if (!cupsPdfConfig_.isEmpty())
        QFile::remove(cupsPdfConfig_);
}

QString PrivateCupsQueue::setUp()
{
    if (!root_.isValid())
        return QStringLiteral("no temporary folder: ") + root_.errorString();
    // Running as root picks the back end: cups-pdf as root, which needs its back end program, and
    // the own script otherwise, which needs gs.
    const bool asRoot = geteuid() == 0;
    // Each entry must be an absolute path that exists; the first one missing ends setUp.
    for (const QString &needed :
         {systemProgram(QStringLiteral("cupsd")),
          asRoot ? QStringLiteral("/usr/lib/cups/backend/cups-pdf") : systemProgram(QStringLiteral("gs")), kCupsPdfPpd})
        if (!QFileInfo(needed).isAbsolute() || !QFileInfo::exists(needed))
            return needed +
                   QStringLiteral(" is missing: install cups and printer-driver-cups-pdf (scripts/install-deps.sh)");
    // etc/ppd sits under ServerRoot and spool/tmp is TempDir; out is the folder both back ends
    // write PDF files to.
    for (const char *folder : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "ssl"})
        if (!QDir().mkpath(path(QLatin1String(folder))))
            return QStringLiteral("cannot make ") + path(QLatin1String(folder));

    const BackEnd backEnd = asRoot ? useCupsPdf() : useOwnBackEnd();
    if (!backEnd.failure.isEmpty())
        return backEnd.failure;
    // Every %1 becomes the temporary folder. The back end's lines (who runs the programs, and
    // ServerBin for the own back end) are appended after these.
    const QString files = QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\nStateDir %1/state\nServerKeychain %1/ssl\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                         "Sandboxing Relaxed\n")
                              .arg(root_.path()) +
                          backEnd.schedulerFiles;
    // Listen takes the socket file's path, so the scheduler is reached through that file in the
    // temporary folder.
    const QString daemon = QStringLiteral("LogLevel info\nListen %1\nBrowsing No\nWebInterface No\n"
                                          "DefaultAuthType None\n"
                                          "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                          "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                               .arg(path(QStringLiteral("cups.sock")));
    if (!writeText(path(QStringLiteral("etc/cups-files.conf")), files) ||
        !writeText(path(QStringLiteral("etc/cupsd.conf")), daemon))
        return QStringLiteral("cannot write the scheduler's configuration in ") + root_.path();

    // The scheduler must be running first, and startScheduler points this process and the tools it
    // starts at that scheduler, so that lpadmin changes the private one.
    if (QString why = startScheduler(); !why.isEmpty())
        return why;
    // -E enables the queue and lets it take jobs. abort-job makes a job that fails be aborted on
    // its own rather than stopping the queue.
    if (QString why =
            run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name(), QStringLiteral("-E"), QStringLiteral("-v"),
                                            backEnd.device, QStringLiteral("-P"), kCupsPdfPpd, QStringLiteral("-o"),
                                            QStringLiteral("printer-error-policy=abort-job")});
        !why.isEmpty())
        return QStringLiteral("lpadmin could not add the queue: ") + why;
    // Made the default so that printing without a queue name lands here.
    if (QString why = run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name()}); !why.isEmpty())
        return QStringLiteral("lpadmin could not make the queue the default: ") + why;
    return {};
}

PrivateCupsQueue::BackEnd PrivateCupsQueue::useCupsPdf()
{
    // The scheduler's filters run as the user lp, who must reach the folder.
    QFile::setPermissions(root_.path(), kRunnableByAll);
    // cups-pdf's Spool folder, named in its settings below.
    if (!QDir().mkpath(path(QStringLiteral("cups-pdf-spool"))))
        return BackEnd::failed(QStringLiteral("cannot make ") + path(QStringLiteral("cups-pdf-spool")));
    // Clearing stale settings first means a leftover file whose output folder is gone does not
    // pile up across killed runs.
    removeStaleCupsPdfConfigs();
    // The id comes from the folder's random suffix. For "/tmp/orvanta-cups-Ab12Cd" the id is
    // "orvantaAb12Cd", the settings file is "/etc/cups/cups-pdf-orvantaAb12Cd.conf" and the device
    // is "cups-pdf:/orvantaAb12Cd". That file name matches the pattern removeStaleCupsPdfConfigs
    // looks for.
    const QString id = QStringLiteral("orvanta") + QFileInfo(root_.path()).fileName().section(u'-', -1);
    cupsPdfConfig_ = kCupsPdfConfigFolder + QStringLiteral("/cups-pdf-%1.conf").arg(id);
    // The "Out" line here is the one removeStaleCupsPdfConfigs reads back to tell whether the file
    // is stale.
    const QString cupsPdf = QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/cups-pdf-spool\nLog %1/log\n"
                                           "Grp root\nUserUMask 0022\n")
                                .arg(root_.path());
    if (!writeText(cupsPdfConfig_, cupsPdf))
        return BackEnd::failed(
            QStringLiteral("cannot write %1, where cups-pdf reads the queue's output folder").arg(cupsPdfConfig_));
    // An empty failure; the scheduler's programs run as lp and the device picks this settings
    // file.
    return {{}, QStringLiteral("User lp\nGroup lp\nSystemGroup root\n"), QStringLiteral("cups-pdf:/") + id};
}

PrivateCupsQueue::BackEnd PrivateCupsQueue::useOwnBackEnd()
{
    // The user's and group's names go into the User, Group and SystemGroup lines, so that the
    // scheduler runs as this process's own user.
    const passwd *user = getpwuid(geteuid());
    const group *userGroup = getgrgid(getegid());
    if (!user || !userGroup)
        return BackEnd::failed(
            QStringLiteral("this process's user or group has no name, which the scheduler's configuration needs"));
    // The scheduler runs what it finds in its ServerBin: the installed
    // filters and helpers, and only this back end.
    const QString bin = path(QStringLiteral("bin"));
    // bin becomes the scheduler's ServerBin: a backend folder holding only the own script, and
    // links to the installed folders.
    if (!QDir().mkpath(bin + QStringLiteral("/backend")))
        return BackEnd::failed(QStringLiteral("cannot make ") + bin + QStringLiteral("/backend"));
    // Every installed subfolder but backend is linked, so the installed filters stay reachable
    // while the installed back ends are not.
    for (const QFileInfo &installed : QDir(kCupsServerBin).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (installed.fileName() != QLatin1String("backend") &&
            !QFile::link(installed.filePath(), bin + u'/' + installed.fileName()))
            return BackEnd::failed(QStringLiteral("cannot link %1 into %2").arg(installed.filePath(), bin));
    const QString backEnd = bin + QStringLiteral("/backend/") + kOwnBackEnd;
    // The script comes from the test data and is made runnable by all, as the scheduler's back
    // ends must be.
    if (!QFile::copy(testDataPath(QStringLiteral("cups/orvanta-pdf-backend.sh")), backEnd) ||
        !QFile::setPermissions(backEnd, kRunnableByAll))
        return BackEnd::failed(QStringLiteral("cannot place the queue's back end at ") + backEnd);
    // Given the folder "/tmp/orvanta-cups-Ab12Cd", the device is
    // "orvanta-pdf:/tmp/orvanta-cups-Ab12Cd/out": the scheme names the back end program and the
    // rest is the output folder.
    return {{},
            QStringLiteral("ServerBin %1\nUser %2\nGroup %3\nSystemGroup %3\n")
                .arg(bin, QString::fromLocal8Bit(user->pw_name), QString::fromLocal8Bit(userGroup->gr_name)),
            kOwnBackEnd + u':' + path(QStringLiteral("out"))};
}

QString PrivateCupsQueue::startScheduler()
{
    const QByteArray socket = path(QStringLiteral("cups.sock")).toLocal8Bit();
    // CUPS_SERVER reaches the tools this process starts (lpstat, lpadmin), and cupsSetServer
    // reaches this process's own libcups calls.
    qputenv("CUPS_SERVER", socket);
    // libcups keeps the server it found first; this process's calls (and
    // Qt's) go to the private one from now on.
    cupsSetServer(socket.constData());
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    // A test killed on its time-out takes its scheduler with it; asked to
    // end, the scheduler ends its jobs' filters too.
    endWithThisProcess(scheduler_, SIGTERM);
    // -f keeps cupsd in the foreground as this QProcess's child, and -c and -s name the two files
    // written by setUp.
    scheduler_.start(systemProgram(QStringLiteral("cupsd")),
                     {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("etc/cupsd.conf")),
                      QStringLiteral("-s"), path(QStringLiteral("etc/cups-files.conf"))});
    if (!scheduler_.waitForStarted(kToolWaitMs))
        return QStringLiteral("cupsd did not start: ") + scheduler_.errorString();
    // Each round waits up to 50 ms for cupsd to end, which also paces the polling, and then checks
    // for the socket and asks lpstat.
    const QDeadlineTimer deadline(kStartWaitMs);
    while (!deadline.hasExpired()) {
        if (scheduler_.waitForFinished(50))
            return QStringLiteral("cupsd ended at once (exit %1): %2")
                .arg(scheduler_.exitCode())
                .arg(QString::fromLocal8Bit(scheduler_.readAll()));
        // The socket file existing is not enough on its own; lpstat -r must also report that the
        // scheduler is running.
        if (QFileInfo::exists(QString::fromLocal8Bit(socket)) &&
            runTool(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                .output.startsWith(QLatin1String("scheduler is running")))
            return {};
    }
    // On time-out, the message carries lpstat's last answer and everything cupsd wrote.
    return QStringLiteral("cupsd did not answer within %1 s: %2")
        .arg(kStartWaitMs / 1000)
        .arg(runTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}).output +
             QString::fromLocal8Bit(scheduler_.readAll()));
}

// Empty on success; otherwise the tool's merged output, or "<tool> failed" when it printed
// nothing.
QString PrivateCupsQueue::run(const QString &tool, const QStringList &arguments)
{
    const ToolRun result = runTool(tool, arguments);
    if (result.ok)
        return {};
    return result.output.isEmpty() ? tool + QStringLiteral(" failed") : result.output;
}

QStringList PrivateCupsQueue::printedFiles()
{
    // Polls every 100 ms for up to kJobWaitMs, until lpstat succeeds and lists no jobs. Once the
    // time is up, the files present are listed anyway.
    const QDeadlineTimer deadline(kJobWaitMs);
    while (!deadline.hasExpired()) {
        const ToolRun jobs = runTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), name()});
        if (jobs.ok && jobs.output.trimmed().isEmpty())
            break;
        QThread::msleep(100);
    }
    QStringList files;
    // QDir::Time sorts newest first, and Reversed turns that into oldest first. Only *.pdf files
    // directly in out are listed.
    for (const QFileInfo &file :
         QDir(path(QStringLiteral("out")))
             .entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
        files << file.filePath();
    return files;
}

QString PrivateCupsQueue::logs() const
{
    // A missing error_log reads as empty, leaving only its heading.
    QString text = QStringLiteral("--- cupsd error_log\n") + readText(path(QStringLiteral("log/error_log")));
    // cups-pdf writes its logs to the log folder named in its settings; each one is added under
    // its file name.
    for (const QFileInfo &log :
         QDir(path(QStringLiteral("log"))).entryInfoList({QStringLiteral("cups-pdf*")}, QDir::Files))
        text += QStringLiteral("--- ") + log.fileName() + QStringLiteral("\n") + readText(log.filePath());
    return text;
}

} // namespace orv::test
