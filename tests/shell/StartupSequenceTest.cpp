#include "shell/StartupSequence.h"

#include "common/CursorHandOver.h"
#include "platform/Cursors.h"
#include "platform/Settings.h"
#include "shell/CursorFiles.h"
#include "shell/HelpFileLocator.h"
#include "shell/SingleInstance.h"
#include "support/EnvGuard.h"
#include "support/LimitedChild.h"
#include "support/PlatformFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {
namespace {

class RecordingTargets : public StartupTargets {
  public:
    void showSplash() override { ++splashes; }
    void loadMainWindow(const CommandLine &commandLine) override { loaded.append(commandLine); }

    int splashes = 0;
    QList<CommandLine> loaded;
};

class StartupSequenceTest : public PlatformFixture {
  protected:
    frmDeCdd::Result start(const QStringList &arguments = {}) { return frmDeCdd(targets).Form_Load(arguments); }
    QString setting(const char *key) { return settings().get("CColors", key, "<unset>"); }
    QByteArray errorLog()
    {
        QFile log(programPath(QStringLiteral("Errorlog.dat")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    RecordingTargets targets;
};

TEST_F(StartupSequenceTest, WithoutCommandLineShowsSplashAfterSettingUp)
{
    EXPECT_EQ(start(), frmDeCdd::Result::Running);
    EXPECT_EQ(targets.splashes, 1);
    EXPECT_TRUE(targets.loaded.isEmpty());
    EXPECT_EQ(applicationHelpFile(), programPath(QStringLiteral("Help/index.html")) + "::/OVPops.txt");
    EXPECT_TRUE(QFileInfo(programPath(QStringLiteral("Buttons"))).isDir());
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(StartupSequenceTest, HelpFileTheUserLocatesIsTheOneUsed)
{
    settings().save("CColors", "dfHlpF", tempPath(QStringLiteral("gone/index.html")));
    const QString chosen = writeFile(tempPath(QStringLiteral("found/index.html")), "located help");
    dialogs().queue({Answer::button(vbYes), Answer::text(chosen)});

    start();

    QFile used(setting("dfHlpF"));
    ASSERT_TRUE(used.open(QIODevice::ReadOnly));
    EXPECT_EQ(used.readAll(), "located help");
    EXPECT_EQ(applicationHelpFile(), setting("dfHlpF") + "::/OVPops.txt");
}

TEST_F(StartupSequenceTest, FirstStartGivesTheBusyCursorsTheirFiles)
{
    const QString kept = writeFile(programPath(QStringLiteral("Anicon/Progres.cur")), "the user's own");
    start();

    for (const char *name : {"FsHourglass", "Appstartsk", "Progres"}) {
        const auto animated = Cursors::load(programPath(QStringLiteral("Anicon/%1.ani").arg(QLatin1String(name))));
        ASSERT_TRUE(animated) << name;
        EXPECT_TRUE(animated->animated()) << name;
    }
    EXPECT_TRUE(Cursors::load(programPath(QStringLiteral("Anicon/FsHourglass.cur"))));
    EXPECT_TRUE(Cursors::load(programPath(QStringLiteral("Anicon/Appstartsk.cur"))));
    QFile own(kept);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "the user's own");

    // With the settings' defaults every cursor of the hand-over now shows.
    for (const auto &set : {SetBusyCursor, SetAppStartCursor, SetDropCursor}) {
        set();
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(RestoreCursor(), 1);
    }
}

TEST_F(StartupSequenceTest, CursorFilesCutOffByAFullDiskAreNotLeftBehind)
{
    // The animated cursors are larger than the limit, the static ones smaller.
    ASSERT_TRUE(QDir().mkpath(programPath(QStringLiteral("Anicon"))));
    const auto ok = test::runWithFileSizeLimit(10000, [] {
        InstallCursorFiles();
        return true;
    });
    ASSERT_TRUE(ok.has_value());
    QStringList copied;
    for (const QString &name : QDir(QStringLiteral(":/ANICON")).entryList(QDir::Files)) {
        QFile copy(programPath(QStringLiteral("Anicon/") + name));
        if (!copy.open(QIODevice::ReadOnly))
            continue;
        copied << name;
        QFile resource(QStringLiteral(":/ANICON/") + name);
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), resource.readAll()) << name.toStdString();
    }
    EXPECT_TRUE(copied.contains(QStringLiteral("FsHourglass.cur")));
}

TEST_F(StartupSequenceTest, AnyCommandLineLoadsMainWindowAtOnce)
{
    EXPECT_EQ(start({" "}), frmDeCdd::Result::Running);
    EXPECT_EQ(targets.splashes, 0);
    ASSERT_EQ(targets.loaded.size(), 1);
    EXPECT_EQ(targets.loaded[0].file, " ");
    EXPECT_EQ(targets.loaded[0].kind, CommandLine::Switch::None);
}

TEST_F(StartupSequenceTest, SoundsTurnedOffOnlyWithoutWaveDevice)
{
    for (const int devices : {1, 0}) {
        settings().save("CColors", "evtsnds", "1");
        settings().save("CColors", "funws", "1");
        sound().setDeviceCount(devices);
        start();
        const QString expected = devices > 0 ? "1" : "0";
        EXPECT_EQ(setting("evtsnds"), expected) << devices;
        EXPECT_EQ(setting("funws"), expected) << devices;
    }
}

TEST_F(StartupSequenceTest, StartedUpdaterEndsProgramBeforeAnyWindow)
{
    writeFile(programPath(QStringLiteral("UpdtTemp/Orvanta.exe")), "new");
    writeFile(programPath(QStringLiteral("DOzuda.exe")), "updater");

    EXPECT_EQ(start({"/p", "/x/a.QLN"}), frmDeCdd::Result::EndProgram);
    EXPECT_EQ(targets.splashes, 0);
    EXPECT_TRUE(targets.loaded.isEmpty());
}

TEST_F(StartupSequenceTest, UpdaterThatWillNotStartIsLoggedAndStartUpGoesOn)
{
    writeFile(programPath(QStringLiteral("UpdtTemp/Orvanta.exe")), "new");
    writeFile(programPath(QStringLiteral("DOzuda.exe")), "updater");
    shell().setStartResult(false);

    EXPECT_EQ(start(), frmDeCdd::Result::Running);
    EXPECT_EQ(targets.splashes, 1);
    const QByteArray log = errorLog();
    EXPECT_TRUE(log.contains("MainSub")) << log.toStdString();
    EXPECT_TRUE(log.contains("Error number: 53\r\nFile not found\r\nError line: 53")) << log.toStdString();
}

TEST(SingleInstance, SecondLockOnSameFileFailsUntilFirstEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvanta.lock"));
    {
        SingleInstance first(path);
        ASSERT_TRUE(first.acquire());
        SingleInstance second(path);
        EXPECT_FALSE(second.acquire());
    }
    SingleInstance later(path);
    EXPECT_TRUE(later.acquire());
}

TEST(SingleInstance, LockLeftByCrashedCopyIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvanta.lock"));
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("2147483000\norvanta\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();

    SingleInstance instance(path);
    EXPECT_TRUE(instance.acquire());
}

// A copy of the program that runs in another process, and then is killed,
// as a user ends it from a task manager: its lock goes with it, and the lock
// file is taken over as it is, with nothing written into it.
TEST(SingleInstance, CopyInAnotherProcessHoldsTheLockUntilKilled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvanta.lock"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        SingleInstance running(path);
        const char held = running.acquire() ? 1 : 0;
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(held, 1);

    SingleInstance second(path);
    EXPECT_FALSE(second.acquire());
    ::kill(copy, SIGKILL);
    ::waitpid(copy, nullptr, 0);
    EXPECT_TRUE(second.acquire());
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(RunProgram, SecondStartEndsAtOnceTouchingNothing)
{
    QTemporaryDir dir;
    EnvGuard runtime("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    SingleInstance running(SingleInstance::defaultLockPath());
    ASSERT_TRUE(running.acquire());
    ASSERT_TRUE(SingleInstance::defaultLockPath().startsWith(dir.path()));

    RecordingTargets targets;
    bool installed = false;
    EXPECT_EQ(runProgram(*QCoreApplication::instance(), {"/x/a.QLN"}, targets, [&] { installed = true; }), 0);
    EXPECT_FALSE(installed);
    EXPECT_EQ(targets.splashes, 0);
    EXPECT_TRUE(targets.loaded.isEmpty());
}

} // namespace
} // namespace orv::test
