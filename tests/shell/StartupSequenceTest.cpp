#include "shell/StartupSequence.h"

#include "common/CursorHandOver.h"
#include "common/WriteFailuresTold.h"
#include "platform/AtomicFileFaults.h"
#include "platform/Cursors.h"
#include "platform/DesktopSound.h"
#include "platform/ExitSignals.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "shell/CursorFiles.h"
#include "shell/HelpFileLocator.h"
#include "shell/SingleInstance.h"
#include "support/EndWithThisProcess.h"
#include "support/EnvGuard.h"
#include "support/FileSizeLimit.h"
#include "support/LimitedChild.h"
#include "support/PlatformFixture.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orv::test {
namespace {

class RecordingTargets : public StartupTargets {
  public:
    void showSplash() override { ++splashes; }
    void loadMainWindow(const CommandLine &commandLine) override { loaded.append(commandLine); }
    void endWithoutQuestions() override
    {
        ++endings;
        QCoreApplication::exit();
    }

    int splashes = 0;
    int endings = 0;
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
    WriteFailuresTold failures;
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

// A first start needs its pages before it looks for the help file; a later
// one mends a changed page once the event loop runs.
TEST_F(StartupSequenceTest, HelpPagesAreInPlaceAtOnceAndMendedOnceTheEventLoopRuns)
{
    const QString page = programPath(QStringLiteral("Help/index.html"));
    {
        frmDeCdd startup(targets);
        startup.Form_Load({});
        ASSERT_TRUE(QFileInfo(page).isFile());
    }
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray carried = file.readAll();
    file.close();
    writeFile(page, "an older page");
    frmDeCdd startup(targets);
    startup.Form_Load({});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QFile now(page);
            return now.open(QIODevice::ReadOnly) && now.readAll() == carried;
        },
        2000));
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
    const auto toldOnce = test::runWithFileSizeLimit(10000, [this] {
        dialogs().queue(Answer::button(vbOK));
        InstallCursorFiles(failures);
        return dialogs().prompts().size() == 1 && dialogs().prompts()[0].text.startsWith("Disk full: ");
    });
    EXPECT_EQ(toldOnce, std::optional(true));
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

// A cursor file, once it stands, is never copied again: one whose bytes the
// disk did not keep must not take its name, and the next start copies it.
TEST_F(StartupSequenceTest, CursorFilesTheDiskDidNotKeepAreCopiedAtTheNextStart)
{
    const QString folder = programPath(QStringLiteral("Anicon"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        const PlantedAtomicFileFaults lostBytes({.syncError = EIO});
        dialogs().queue(Answer::button(vbOK));
        InstallCursorFiles(failures);
    }
    const auto left = [&folder] { return QDir(folder).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString(); };
    EXPECT_EQ(left(), "");

    InstallCursorFiles(failures);
    const QStringList resources = QDir(QStringLiteral(":/ANICON")).entryList(QDir::Files);
    EXPECT_EQ(left(), resources.join(", ").toStdString());
    for (const QString &name : resources)
        EXPECT_EQ(fileContents(folder + QLatin1Char('/') + name), fileContents(QStringLiteral(":/ANICON/") + name))
            << name.toStdString();
}

// A start whose program folder is on a full disk or a read-only mount says
// so, naming a file it could not put there: one box for all the help pages
// and cursor files, and each of them in the error log with its cause, once.
// A file of that name is said to be left as it was only where one stands
// (an older help page beside a missing index), never on a first start. No
// box sends the user looking for a help page the program could not write.
TEST_F(StartupSequenceTest, AProgramFolderThatCannotBeWrittenIsToldOnceNamingEachFileItKeptOut)
{
    const QByteArray readOnly = " could not be written (its folder is read-only).";
    const struct {
        const char *name;
        AtomicFileFaults faults;
        bool olderHelpInPlace;
        QString box;
        QByteArray logged;
        QByteArray missingWhy;
        QByteArray keptWhy;
    } cases[] = {
        {"full disk, first start",
         {.syncError = ENOSPC},
         false,
         "Disk full: the file ",
         "Error number: 61\r\nDisk full: the file ",
         " could not be written.",
         ""},
        {"read-only mount, first start",
         {.createError = EROFS},
         false,
         "Permission denied: the file ",
         "Error number: 70\r\nPermission denied: the file ",
         readOnly,
         ""},
        {"read-only mount, older help pages in place",
         {.createError = EROFS},
         true,
         "Permission denied: the file ",
         "Error number: 70\r\nPermission denied: the file ",
         readOnly,
         " could not be written (it or its folder is read-only), and a file of that name is left as it was."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(programPath(QStringLiteral("Errorlog.dat")));
        dialogs().clear();
        const QString index = programPath(QStringLiteral("Help/index.html"));
        QStringList paths;
        for (const QString &name : QDir(QStringLiteral(":/help")).entryList(QDir::Files))
            paths << programPath(QStringLiteral("Help/") + name);
        for (const QString &name : QDir(QStringLiteral(":/ANICON")).entryList(QDir::Files))
            paths << programPath(QStringLiteral("Anicon/") + name);
        // A missing index has the help put in place again.
        if (c.olderHelpInPlace) {
            for (const QString &path : paths) {
                if (path.contains(QStringLiteral("/Help/")) && path != index)
                    writeFile(path, "an older page");
            }
        }
        const auto why = [&](const QString &path) { return QFileInfo::exists(path) ? c.keptWhy : c.missingWhy; };
        {
            const PlantedAtomicFileFaults faults(c.faults);
            dialogs().queue(Answer::button(vbOK));
            start();
        }

        const QList<Prompt> &prompts = dialogs().prompts();
        ASSERT_EQ(prompts.size(), 1) << prompts.value(1).text.toStdString();
        EXPECT_TRUE(prompts[0].text.startsWith(c.box + programPath(QStringLiteral("Help/"))))
            << prompts[0].text.toStdString();
        EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [&](const QString &path) {
            return prompts[0].text == c.box + path + why(path);
        })) << prompts[0].text.toStdString();
        EXPECT_EQ(applicationHelpFile(), index + "::/OVPops.txt");
        const QByteArray log = errorLog();
        for (const QString &path : paths)
            EXPECT_EQ(log.count(c.logged + path.toUtf8() + why(path)), 1) << path.toStdString();
    }
}

TEST_F(StartupSequenceTest, AnyCommandLineLoadsMainWindowAtOnce)
{
    EXPECT_EQ(start({" "}), frmDeCdd::Result::Running);
    EXPECT_EQ(targets.splashes, 0);
    ASSERT_EQ(targets.loaded.size(), 1);
    EXPECT_EQ(targets.loaded[0].file, " ");
    EXPECT_EQ(targets.loaded[0].kind, CommandLine::Switch::None);
}

// The device count starts the audio system, so it is asked only once the
// event loop runs, after the first window is up; the sound settings follow it then.
TEST_F(StartupSequenceTest, SoundsTurnedOffOnlyWithoutWaveDeviceOnceTheWindowIsUp)
{
    // -1: the sound system could not be loaded, which says nothing of the devices.
    for (const int devices : {1, 0, -1}) {
        settings().save("CColors", "evtsnds", "1");
        settings().save("CColors", "funws", "1");
        sound().setDeviceCount(devices);
        const int asksBefore = sound().deviceAsks();
        frmDeCdd startup(targets);
        startup.Form_Load({"/x/a.QLN"});
        EXPECT_EQ(sound().deviceAsks(), asksBefore) << devices;
        QTest::qWait(1);
        EXPECT_EQ(sound().deviceAsks(), asksBefore + 1) << devices;
        const QString expected = devices == 0 ? "0" : "1";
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
        ASSERT_EQ(first.acquire(), SingleInstance::Lock::Taken);
        SingleInstance second(path);
        EXPECT_EQ(second.acquire(), SingleInstance::Lock::HeldByAnotherCopy);
    }
    SingleInstance later(path);
    EXPECT_EQ(later.acquire(), SingleInstance::Lock::Taken);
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
    EXPECT_EQ(instance.acquire(), SingleInstance::Lock::Taken);
}

// Only a lock another copy holds (EWOULDBLOCK) tells of that copy; a system
// that cannot lock the file at all (no lock daemon for a network folder)
// says nothing about one, and the start goes on with the reason.
TEST(SingleInstance, ALockRefusedForAnotherReasonIsUnavailable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvanta.lock"));
    SingleInstance instance(path, [](int, int) {
        errno = ENOLCK;
        return -1;
    });
    EXPECT_EQ(instance.acquire(), SingleInstance::Lock::Unavailable);
    EXPECT_TRUE(instance.failure().contains(path)) << instance.failure().toStdString();
    EXPECT_TRUE(instance.failure().contains(QString::fromLocal8Bit(std::strerror(ENOLCK))))
        << instance.failure().toStdString();
}

// A copy of the program running in another process, holding the lock at
// path until it is killed, as a user ends it from a task manager.
class CopyInAnotherProcess {
  public:
    explicit CopyInAnotherProcess(const QString &path)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const pid_t test = ::getpid();
        copy_ = ::fork();
        if (copy_ == 0) {
            endWithParent(test);
            SingleInstance running(path);
            const char held = running.acquire() == SingleInstance::Lock::Taken ? 1 : 0;
            (void)!::write(ready[1], &held, 1);
            ::pause();
            ::_exit(0);
        }
        char held = 0;
        holds_ = copy_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~CopyInAnotherProcess() { kill(); }
    CopyInAnotherProcess(const CopyInAnotherProcess &) = delete;
    CopyInAnotherProcess &operator=(const CopyInAnotherProcess &) = delete;

    bool holdsTheLock() const { return holds_; }
    void kill()
    {
        if (copy_ <= 0)
            return;
        ::kill(copy_, SIGKILL);
        ::waitpid(copy_, nullptr, 0);
        copy_ = -1;
    }

  private:
    pid_t copy_ = -1;
    bool holds_ = false;
};

// The killed copy's lock goes with it, and the lock file is taken over as it
// is, with nothing written into it.
TEST(SingleInstance, CopyInAnotherProcessHoldsTheLockUntilKilled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvanta.lock"));
    CopyInAnotherProcess copy(path);
    ASSERT_TRUE(copy.holdsTheLock());

    SingleInstance second(path);
    EXPECT_EQ(second.acquire(), SingleInstance::Lock::HeldByAnotherCopy);
    copy.kill();
    EXPECT_EQ(second.acquire(), SingleInstance::Lock::Taken);
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

// The second copy does nothing, so a command line that asked it for
// something must not read as done to a script or the file manager.
TEST(RunProgram, SecondStartEndsAtOnceTouchingNothingAndFailsWhatItWasAskedFor)
{
    const PrivateRuntimeFolder runtime;
    SingleInstance running(SingleInstance::defaultLockPath());
    ASSERT_EQ(running.acquire(), SingleInstance::Lock::Taken);
    ASSERT_TRUE(SingleInstance::defaultLockPath().startsWith(runtime.path()));

    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{}, 0},           {{"/p", "/x/a.QLN"}, 1}, {{"/v", "/x/a.QLN"}, 1}, {{"/a", "/x/a.png"}, 1},
        {{"/x/a.QLN"}, 1}, {{"/x/a.OVT"}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        RecordingTargets targets;
        bool installed = false;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = runProgram(*QCoreApplication::instance(), c.arguments, targets, [&] { installed = true; });
        const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(printed, "");
        EXPECT_FALSE(installed);
        EXPECT_EQ(targets.splashes, 0);
        EXPECT_TRUE(targets.loaded.isEmpty());
    }
}

// Only a lock that a running copy holds ends the start; a lock that cannot
// be made (something else where the lock file goes) is logged, and the
// program starts.
TEST_F(StartupSequenceTest, OnlyALockHeldByARunningCopyEndsTheStart)
{
    const auto link = [](const QString &target, const QString &at) { return QFile::link(target, at); };
    const struct {
        const char *name;
        std::function<bool(const QString &lock, const QString &elsewhere)> place;
        bool starts;
        bool logged;
    } cases[] = {
        {"a folder", [](const QString &lock, const QString &) { return QDir().mkdir(lock); }, true, true},
        {"a link to nothing", [&](const QString &lock, const QString &e) { return link(e, lock); }, true, true},
        {"a link to a file",
         [&](const QString &lock, const QString &e) { return QFile(e).open(QIODevice::WriteOnly) && link(e, lock); },
         true, true},
        // Root opens it all the same, and takes the lock.
        {"a file without permissions",
         [](const QString &lock, const QString &) {
             QFile file(lock);
             return file.open(QIODevice::WriteOnly) && file.setPermissions({});
         },
         true, ::geteuid() != 0},
        {"nothing", [](const QString &, const QString &) { return true; }, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PrivateRuntimeFolder runtime;
        const QString lock = SingleInstance::defaultLockPath();
        ASSERT_TRUE(lock.startsWith(runtime.path()));
        ASSERT_TRUE(c.place(lock, runtime.filePath(QStringLiteral("elsewhere"))));
        QFile::remove(programPath(QStringLiteral("Errorlog.dat")));

        RecordingTargets started;
        bool installed = false;
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, started, [&] { installed = true; }), 0);

        EXPECT_EQ(installed, c.starts);
        EXPECT_EQ(started.splashes, c.starts ? 1 : 0);
        const QByteArray log = errorLog();
        EXPECT_EQ(log.contains(QFile::encodeName(lock)), c.logged) << log.toStdString();
    }
}

TEST_F(StartupSequenceTest, ACopyRunningInAnotherProcessEndsTheStartAtOnce)
{
    const PrivateRuntimeFolder runtime;
    CopyInAnotherProcess copy(SingleInstance::defaultLockPath());
    ASSERT_TRUE(copy.holdsTheLock());

    bool installed = false;
    EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, targets, [&] { installed = true; }), 0);
    EXPECT_FALSE(installed);
    EXPECT_EQ(targets.splashes, 0);
}

// SIGTERM (the end of a desktop session, systemctl, kill), SIGINT (Ctrl+C)
// and SIGHUP (a closed terminal) end the program through its ordinary exit,
// asked from the event loop; the status is 128 + the signal, as a shell gives.
TEST_F(StartupSequenceTest, ASignalToEndRunsTheOrdinaryExitAndEndsWith128PlusIt)
{
    const PrivateRuntimeFolder runtime;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        RecordingTargets started;
        QTimer::singleShot(0, QCoreApplication::instance(), [signal] { ::raise(signal); });
        EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, started, [] {}), 128 + signal);
        EXPECT_EQ(started.endings, 1);
    }
    EXPECT_TRUE(errorLog().isEmpty()) << errorLog().toStdString();
}

// A signal while the start-up step runs (here as the updater is started)
// ends the start with 128 + it too, though no event loop ever ran.
TEST_F(StartupSequenceTest, ASignalDuringTheStartUpStepEndsTheStartWith128PlusIt)
{
    const PrivateRuntimeFolder runtime;
    writeFile(programPath(QStringLiteral("UpdtTemp/Orvanta.exe")), "new");
    writeFile(programPath(QStringLiteral("DOzuda.exe")), "updater");
    class SignalledWhileStarting : public RecordingShell {
        bool startProgram(const QString &program, const QStringList &arguments) override
        {
            ::raise(SIGTERM);
            return RecordingShell::startProgram(program, arguments);
        }
    };
    PlatformServices services = platform::install({});
    services.shell = std::make_unique<SignalledWhileStarting>();
    platform::install(std::move(services));

    EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, targets, [] {}), 128 + SIGTERM);
    EXPECT_EQ(targets.splashes, 0);
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

// A second signal once the first one's time is up, while the exit still runs
// (or hangs), ends the program at once. The child ends by that signal before
// its fixture could remove its folders, so they are made inside this test's.
TEST_F(StartupSequenceTest, ASecondSignalDuringTheExitEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const EnvGuard temporaryFolder("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tempPath()));
    EXPECT_EXIT(
        {
            const PrivateRuntimeFolder runtime;
            class SlowExit : public RecordingTargets {
                void endWithoutQuestions() override
                {
                    std::fputs("exit running\n", stderr);
                    std::this_thread::sleep_for(ExitSignals::together + std::chrono::milliseconds(200));
                    ::raise(SIGTERM);
                    RecordingTargets::endWithoutQuestions();
                }
            } targets;
            QTimer::singleShot(0, QCoreApplication::instance(), [] { ::raise(SIGINT); });
            runProgram(*QCoreApplication::instance(), {}, targets, [] {});
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "exit running");
}

// A module is loaded on first use, while the program runs: why one could not
// be had goes to the error log then, and is told nowhere once the run is over.
TEST_F(StartupSequenceTest, WhyAModuleCouldNotBeHadIsLoggedWhileTheProgramRuns)
{
    const PrivateRuntimeFolder runtime;
    const QString module = tempPath(QStringLiteral("liborvanta_sound.so"));
    const auto firstSound = [&] { DesktopSoundDevice(module).outputDeviceCount(); };
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        firstSound();
        QCoreApplication::quit();
    });
    EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, targets, [] {}), 0);
    const QByteArray log = errorLog();
    EXPECT_TRUE(log.contains("LoadModule") && log.contains(QFile::encodeName(module))) << log.toStdString();

    firstSound();
    EXPECT_EQ(errorLog(), log);
}

// A settings or registry file that could not be read is kept as it is for
// the whole run; the user hears of it once, whichever of them it was.
TEST_F(StartupSequenceTest, UnreadSettingsAreToldOnceAndTheReasonLogged)
{
    const struct {
        const char *name;
        bool settingsBad;
        bool registryBad;
    } cases[] = {{"settings", true, false}, {"registry", false, true}, {"both", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(programPath(QStringLiteral("Errorlog.dat")));
        dialogs().clear();
        const auto storeFile = [&](const char *name, bool bad) {
            const QString path = tempPath(QStringLiteral("%1/%2").arg(QLatin1String(c.name), QLatin1String(name)));
            writeFile(path, bad ? QByteArray("[CColors]\nsTips=\"0\"\n\0\0\0\n", 24) : QByteArray("[CColors]\n"));
            return path;
        };
        const QString settingsPath = storeFile("settings.ini", c.settingsBad);
        const QString registryPath = storeFile("registry.ini", c.registryBad);
        PlatformServices services = platform::install({});
        services.settings = std::make_unique<Settings>(settingsPath);
        services.registry = std::make_unique<Registry>(registryPath);
        platform::install(std::move(services));
        dialogs().queue(Answer::button(vbOK));

        start();

        ASSERT_EQ(dialogs().prompts().size(), 1);
        const Prompt &box = dialogs().prompts()[0];
        EXPECT_EQ(box.buttons(), vbOKOnly);
        EXPECT_TRUE(box.text.startsWith("Orvanta could not read its settings from\r\r")) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains("will not be saved")) << box.text.toStdString();
        const QByteArray log = errorLog();
        for (const auto &[path, bad] :
             {std::pair(settingsPath, c.settingsBad), std::pair(registryPath, c.registryBad)}) {
            EXPECT_EQ(box.text.contains(path), bad) << path.toStdString();
            EXPECT_EQ(log.contains(QFile::encodeName(path) + ": byte 0 at offset"), bad) << log.toStdString();
        }
        EXPECT_EQ(targets.splashes, int(&c - cases) + 1) << "the start goes on";
    }
}

// A whole run of the program, its lock in a private runtime folder: inLoop
// runs once the event loop does, and the program ends right after it.
int runProgramDoing(RecordingTargets &targets, const std::function<void()> &inLoop)
{
    const PrivateRuntimeFolder runtime;
    // After the work the start left for the event loop (its settings' write
    // among it), so that what inLoop changes last is left to the exit.
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        QTimer::singleShot(0, QCoreApplication::instance(), [&] {
            inLoop();
            QCoreApplication::quit();
        });
    });
    return runProgram(*QCoreApplication::instance(), {}, targets, [] {});
}

int countOf(const QByteArray &text, const QByteArray &part)
{
    int count = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++count;
    return count;
}

const QString kBigValue(30000, QLatin1Char('x'));
constexpr rlim_t kFullDiskBytes = 8192;

// On a full disk the settings and the registry keep their old files, and
// every change retries the write: the user hears of it once in the run, the
// log gets each file's reason once.
TEST_F(StartupSequenceTest, AFailedSettingsOrRegistryWriteIsToldOnceInARunAndLogged)
{
    const QString settingsPath = settings().filePath();
    const QString registryPath = registry().filePath();
    QByteArray settingsBefore;
    QByteArray registryBefore;
    dialogs().queue(Answer::button(vbOK));

    std::optional<FileSizeLimit> fullDisk;
    runProgramDoing(targets, [&] {
        ASSERT_TRUE(settings().flush() && registry().flush());
        settingsBefore = fileContents(settingsPath);
        registryBefore = fileContents(registryPath);
        fullDisk.emplace(kFullDiskBytes);
        for (const QString round : {"1", "2"}) {
            settings().save("CColors", "big", kBigValue + round);
            EXPECT_FALSE(settings().flush());
            registry().setValue("HKEY_CURRENT_USER\\Big", {}, kBigValue + round);
            EXPECT_FALSE(registry().flush());
        }
    });
    fullDisk.reset();

    ASSERT_EQ(dialogs().prompts().size(), 1);
    const Prompt &box = dialogs().prompts()[0];
    EXPECT_EQ(box.buttons(), vbOKOnly);
    EXPECT_TRUE(box.text.contains(settingsPath) && box.text.startsWith("Disk full") &&
                box.text.contains("left as it was"))
        << box.text.toStdString();
    const QByteArray log = errorLog();
    EXPECT_EQ(countOf(log, "Error number: 61\r\nDisk full"), 2) << log.toStdString();
    EXPECT_EQ(countOf(log, QFile::encodeName(settingsPath) + " could not be written"), 1) << log.toStdString();
    EXPECT_EQ(countOf(log, QFile::encodeName(registryPath) + " could not be written"), 1) << log.toStdString();
    EXPECT_EQ(fileContents(settingsPath), settingsBefore);
    EXPECT_EQ(fileContents(registryPath), registryBefore);
}

// What the exit itself changes is written as the program ends; when that
// write fails the user still hears of it, whichever file it was.
TEST_F(StartupSequenceTest, TheExitsOwnFailedWriteIsTold)
{
    const struct {
        const char *name;
        bool registry;
        bool folderReplacedByAFile; // else a full disk
        QByteArray reason;
    } cases[] = {
        {"settings on a full disk", false, false, "Error number: 61\r\nDisk full"},
        {"registry whose folder became a file", true, true, "Error number: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(programPath(QStringLiteral("Errorlog.dat")));
        dialogs().clear();
        const QString folder = tempPath(QLatin1String(c.name));
        const QString path = folder + (c.registry ? "/registry.ini" : "/settings.ini");
        writeFile(path, c.registry ? "[HKEY_CURRENT_USER\\Kept]\n@=\"old\"\n" : "[CColors]\nkept=\"old\"\n");
        QByteArray before;
        PlatformServices services = platform::install({});
        if (c.registry)
            services.registry = std::make_unique<Registry>(path);
        else
            services.settings = std::make_unique<Settings>(path);
        platform::install(std::move(services));
        dialogs().queue(Answer::button(vbOK));

        std::optional<FileSizeLimit> fullDisk;
        runProgramDoing(targets, [&] {
            ASSERT_TRUE(settings().flush() && registry().flush());
            before = fileContents(path);
            if (c.folderReplacedByAFile)
                ASSERT_TRUE(QDir(folder).removeRecursively() && writeFile(folder, "in the folder's place") == folder);
            else
                fullDisk.emplace(kFullDiskBytes);
            // Left for the exit to write.
            if (c.registry)
                registry().setValue("HKEY_CURRENT_USER\\Big", {}, kBigValue);
            else
                settings().save("CColors", "big", kBigValue);
        });
        fullDisk.reset();

        const QList<Prompt> &boxes = dialogs().prompts();
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_TRUE(!boxes.isEmpty() && boxes[0].text.contains(path)) << boxes.value(0).text.toStdString();
        const QByteArray log = errorLog();
        EXPECT_TRUE(log.contains(c.reason) && log.contains(QFile::encodeName(path))) << log.toStdString();
        EXPECT_EQ(fileContents(path), c.folderReplacedByAFile ? QByteArray() : before);
    }
}

// An exit a signal started has nobody to answer a box: a write of the
// settings that fails then goes to the error log alone.
TEST_F(StartupSequenceTest, AFailedWriteOfAnExitASignalStartedIsLoggedWithoutABox)
{
    const PrivateRuntimeFolder runtime;
    const QString path = writeFile(tempPath(QStringLiteral("signalled/settings.ini")), "[CColors]\nkept=\"old\"\n");
    PlatformServices services = platform::install({});
    services.settings = std::make_unique<Settings>(path);
    platform::install(std::move(services));

    // The windows' exit writes the settings, as the main window's does.
    class WritingTargets : public RecordingTargets {
      public:
        void endWithoutQuestions() override
        {
            platform::settings().save("CColors", "big", kBigValue);
            RecordingTargets::endWithoutQuestions();
        }
    } signalled;
    std::optional<FileSizeLimit> fullDisk;
    QByteArray before;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        ASSERT_TRUE(settings().flush());
        before = fileContents(path);
        fullDisk.emplace(kFullDiskBytes);
        ::raise(SIGTERM);
    });
    EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, signalled, [] {}), 128 + SIGTERM);
    fullDisk.reset();

    EXPECT_TRUE(dialogs().prompts().isEmpty()) << dialogs().prompts().value(0).text.toStdString();
    const QByteArray log = errorLog();
    EXPECT_TRUE(log.contains("Disk full") && log.contains(QFile::encodeName(path))) << log.toStdString();
    EXPECT_EQ(fileContents(path), before);
}

} // namespace
} // namespace orv::test
