#include "platform/ExitSignals.h"
#include "support/EndWithThisProcess.h"
#include "support/PlatformFixture.h"
#include "support/PrivateSoundServer.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace orv::test {
namespace {

// Where the helper tells that its server and folders stand; its presence in
// a process's environment marks the process as one of the run.
constexpr const char *kReadyVariable = "ORVANTA_STOPPED_RUN_READY";
constexpr const char *kStopServerVariable = "ORVANTA_STOPPED_RUN_STOPS_ITS_SERVER";
// A sound server starts slowly on a loaded machine; once the run is stopped,
// what it leaves must go within seconds.
constexpr int kReadyWaitMs = 120000;
constexpr int kGoneWaitMs = 10000;
// Only keeps a run nobody stops from holding on for ever.
constexpr int kHelperHoldMs = 300000;

// A test as those of the program's sound and exit: a fixture's folder, a
// plain temporary folder of its own, a private sound server (stopped, as a hung server, when asked), the end
// signals taken as the program takes them, so that Ctrl+C alone does not end
// it. It says where it stands, then holds until the run is stopped.
class StoppedTestRunHelper : public PlatformFixture {};

TEST_F(StoppedTestRunHelper, HoldsAServerAndFolders)
{
    const QString ready = qEnvironmentVariable(kReadyVariable);
    if (ready.isEmpty())
        GTEST_SKIP() << "run by StoppedTestRun.LeavesNoProcessNorFolderOfItsOwn in a run of its own";
    ExitSignals::watchFromNow();
    const QTemporaryDir plain;
    ASSERT_TRUE(plain.isValid());
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    if (!qEnvironmentVariableIsEmpty(kStopServerVariable)) {
        ASSERT_EQ(::kill(pid_t(sound.processId()), SIGSTOP), 0);
    }
    const QByteArray pids = QByteArray::number(::getpid()) + ' ' + QByteArray::number(::getppid()) + ' ' +
                            QByteArray::number(sound.processId()) + '\n' + QFile::encodeName(plain.path()) + '\n';
    ASSERT_TRUE(placeFile(ready + QStringLiteral(".part"), pids));
    ASSERT_TRUE(QFile::rename(ready + QStringLiteral(".part"), ready));
    EXPECT_TRUE(QTest::qWaitFor([] { return false; }, kHelperHoldMs)) << "nobody stopped the run";
}

// The processes whose environment holds entry: those of the run, wherever
// they stand in the process tree (the folder watcher has a session of its
// own). Each as its number, state and command.
QStringList processesWith(const QByteArray &entry)
{
    QStringList found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        if (pid.toInt(&number) == ::getpid() || !number)
            continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environment.open(QIODevice::ReadOnly) || !environment.readAll().split('\0').contains(entry))
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        const QByteArray fields = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        const QByteArray state = fields.mid(fields.lastIndexOf(')') + 1).trimmed().left(1);
        const QByteArray line = command.open(QIODevice::ReadOnly) ? command.readAll().replace('\0', ' ') : "";
        found << pid + u' ' + QString::fromLatin1(state) + u' ' + QString::fromLocal8Bit(line).trimmed();
    }
    return found;
}

// Whatever happens to the test, no process of the run outlives it.
struct RunKiller {
    ~RunKiller()
    {
        const QDeadlineTimer deadline(kGoneWaitMs);
        QStringList left;
        while (!(left = processesWith(entry)).isEmpty() && !deadline.hasExpired()) {
            for (const QString &process : left)
                ::kill(pid_t(process.section(u' ', 0, 0).toInt()), SIGKILL);
            QTest::qWait(20);
        }
    }
    QByteArray entry;
};

// A run that CTest runs, stopped as a user or CTest stops it: Ctrl+C in the
// terminal (SIGINT to the whole process group), or CTest's time limit
// (SIGKILL to the test's process: the test executable, or the whole-binary
// runner). Within seconds no process of the run is left, no server the test
// had stopped either, and no folder it made: the fixture's, a plain one, the
// server's,
// the runtime folder, the runner's.
TEST(StoppedTestRun, LeavesNoProcessNorFolderOfItsOwn)
{
    const QString ctest = QStandardPaths::findExecutable(QStringLiteral("ctest"));
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    ASSERT_FALSE(ctest.isEmpty() || cmake.isEmpty()) << "no ctest or cmake";
    const struct {
        const char *name;
        bool whole;       // through the whole-binary runner
        int signal;       // SIGINT goes to the group, SIGKILL to CTest's child
        bool stopServer;  // the server hangs (SIGSTOP) when the run is stopped
        bool givenTmpdir; // the run is given a temporary folder (TMPDIR), as
                          // here, or uses the system's, as from a terminal
    } cases[] = {
        {"Ctrl+C during a test", false, SIGINT, false, true},
        {"Ctrl+C during a test whose server hangs", false, SIGINT, true, true},
        {"CTest's time limit during a test whose server hangs", false, SIGKILL, true, true},
        {"Ctrl+C during a whole run whose server hangs", true, SIGINT, true, true},
        {"CTest's time limit during a whole run", true, SIGKILL, false, true},
        {"Ctrl+C during a test run from a terminal", false, SIGINT, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // In the system's temporary folder, not below this test's own: the
        // run's sound server puts its socket a few folders further down, and
        // a socket's path has room for 107 bytes only.
        TemporaryFolder work(QStringLiteral("/tmp/orvanta-stopped-XXXXXX"));
        ASSERT_TRUE(work.isValid());
        const QString temporary = work.filePath(QStringLiteral("tmp"));
        const QString ready = work.filePath(QStringLiteral("ready"));
        ASSERT_TRUE(QDir().mkpath(temporary));
        // The test as CTest's own list names it, each word quoted whole.
        const QString binary = QCoreApplication::applicationFilePath();
        QStringList command{binary};
        if (c.whole)
            command = {cmake, QStringLiteral("-DBINARY=") + binary, QStringLiteral("-DDATA=") + testDataPath({}),
                       QStringLiteral("-P"), testDataPath(QStringLiteral("../../cmake/RunWholeTestBinary.cmake"))};
        for (QString &word : command)
            word = QStringLiteral("[==[%1]==]").arg(word);
        ASSERT_TRUE(
            placeFile(work.filePath(QStringLiteral("CTestTestfile.cmake")),
                      (QStringLiteral("add_test(stopped ") + command.join(u' ') + QStringLiteral(")\n")).toUtf8()));

        const QByteArray marker = QByteArray(kReadyVariable) + '=' + QFile::encodeName(ready);
        const RunKiller killer{marker};
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (c.givenTmpdir)
            env.insert(QStringLiteral("TMPDIR"), temporary);
        else
            env.remove(QStringLiteral("TMPDIR"));
        env.insert(QLatin1String(kReadyVariable), ready);
        env.insert(QStringLiteral("GTEST_FILTER"), QStringLiteral("StoppedTestRunHelper.HoldsAServerAndFolders"));
        if (c.stopServer)
            env.insert(QLatin1String(kStopServerVariable), QStringLiteral("1"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        // A process group of the run's own, as a terminal gives a command;
        // CTest ends with this test.
        run.setChildProcessModifier([test = ::getpid()] {
            endWithParent(test);
            ::setpgid(0, 0);
        });
        run.start(ctest, {QStringLiteral("--test-dir"), work.path(), QStringLiteral("--output-on-failure")});
        ASSERT_TRUE(run.waitForStarted(10000)) << run.errorString().toStdString();

        const bool holds =
            QTest::qWaitFor([&] { return QFileInfo::exists(ready) || run.state() != QProcess::Running; }, kReadyWaitMs);
        ASSERT_TRUE(holds && QFileInfo::exists(ready)) << "the run never held\n" << run.readAll().toStdString();
        const QList<QByteArray> lines = fileContents(ready).trimmed().split('\n');
        ASSERT_EQ(lines.size(), 2);
        const QList<QByteArray> pids = lines[0].split(' ');
        ASSERT_EQ(pids.size(), 3);
        const QString plain = QFile::decodeName(lines[1]);
        const QStringList folders =
            QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(folders.isEmpty(), !c.givenTmpdir) << "the run's folders are not where it was told";

        if (c.signal == SIGINT)
            ::kill(-pid_t(run.processId()), SIGINT);
        else
            ::kill(pid_t((c.whole ? pids[1] : pids[0]).toInt()), SIGKILL);

        QStringList processes;
        QStringList left;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                processes = processesWith(marker);
                left = QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                if (QFileInfo::exists(plain))
                    left.append(plain);
                return processes.isEmpty() && left.isEmpty();
            },
            kGoneWaitMs));
        EXPECT_EQ(processes.join(u'\n').toStdString(), "");
        EXPECT_TRUE(run.state() == QProcess::NotRunning || run.waitForFinished(kGoneWaitMs));
        EXPECT_EQ(left.join(u' ').toStdString(), "");
    }
}

} // namespace
} // namespace orv::test
