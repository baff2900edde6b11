#include "platform/Registry.h"
#include "shell/SingleInstance.h"
#include "support/EndWithThisProcess.h"
#include "support/EnvGuard.h"
#include "support/PrivateSoundServer.h"
#include "support/PrivateXServer.h"
#include "support/TemporaryFolder.h"
#include "support/TestWaves.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {
namespace {

constexpr int kSoundWaitMs = 60000;
constexpr int kWindowWaitMs = 60000;
constexpr int kExitWaitMs = 90000;
constexpr int kCloseEveryMs = 500;
constexpr int kSignalledExitWaitMs = 30000;

// The whole program on a desktop of its own (a sound server, an X server)
// with its own home, settings, temporary and desktop folders.
class ProgramExitTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
        ASSERT_TRUE(x.failure().isEmpty()) << x.failure().toStdString();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tmp")));
        // The program's lock, away from any other run's.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("runtime")));
        QFile::setPermissions(runtimeFolder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // No tip of the day: its box would wait for an answer of its own.
        ASSERT_NO_FATAL_FAILURE(writeSettings("[CColors]\nsTips=\"0\"\n"));
        // The desktop's database tool, which the first start runs on its
        // own, outlives the program and wrote into this folder after it was
        // removed on a busy machine: here it does nothing.
        QFile tool(toolFolder() + QStringLiteral("/update-mime-database"));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")) && tool.open(QIODevice::WriteOnly) &&
                    tool.write("#!/bin/sh\n") > 0);
        tool.close();
        ASSERT_TRUE(tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner));
    }

    void TearDown() override
    {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("settings.ini")); }
    QString temporaryFolder() const { return dir.filePath(QStringLiteral("tmp")); }
    QString runtimeFolder() const { return dir.filePath(QStringLiteral("runtime")); }
    QString toolFolder() const { return dir.filePath(QStringLiteral("bin")); }
    QString output() { return QString::fromLocal8Bit(program->readAll()); }

    void writeSettings(const QByteArray &text)
    {
        QFile settings(settingsPath());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write(text) == text.size());
    }

    // Whether the program's single-instance lock is free for the next copy.
    bool lockFree() const
    {
        EnvGuard runtimeVariable("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder()));
        SingleInstance next(SingleInstance::defaultLockPath());
        return next.acquire() == SingleInstance::Lock::Taken;
    }

    // Starts the program and waits for the splash's intro sound.
    void startUntilTheSound()
    {
        ASSERT_TRUE(sound.watchSounds());
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_GE(sound.soundsStarted(kSoundWaitMs), 1) << "no sound was played\n" << output().toStdString();
    }

    void start()
    {
        QProcessEnvironment env = sound.environment(QProcessEnvironment::systemEnvironment());
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("ORVANTA_HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("ORVANTA_SETTINGS"), settingsPath());
        env.insert(QStringLiteral("ORVANTA_REGISTRY"), dir.filePath(QStringLiteral("registry.ini")));
        env.insert(QStringLiteral("TMPDIR"), temporaryFolder());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("PATH"), toolFolder() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        // This desktop has no session bus. Without an address the bus library
        // looks for a launcher in a child forked from the program's threads,
        // and in a build with the address checker that child can spin
        // forever on the checker's lock, taken by another thread at the
        // fork, while the program waits for it: an address to nowhere fails
        // at once, as on a desktop whose bus has gone.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-session-bus")));
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env.insert(QLatin1String(name), dir.filePath(QLatin1String(name)));
        program = std::make_unique<QProcess>();
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::MergedChannels);
        // The signals to end as a desktop starts the program, whatever this
        // test was started with, but for those the test has ignored. The
        // program ends with the test.
        program->setChildProcessModifier([ignored = ignoredAtStart, test = ::getpid()] {
            endWithParent(test);
            for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
                const bool ignore = std::find(ignored.begin(), ignored.end(), signal) != ignored.end();
                std::signal(signal, ignore ? SIG_IGN : SIG_DFL);
            }
        });
        program->start(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/orvanta"));
        ASSERT_TRUE(program->waitForStarted(10000)) << program->errorString().toStdString();
    }

    // The program's window of its title that is shown, if any (its boxes and
    // its main window bear the same); notes a splash shown meanwhile.
    xcb_window_t shownProgramWindow()
    {
        if (x.shownSplash() != XCB_WINDOW_NONE)
            splashSeen = true;
        return x.shownWindow(QStringLiteral("Orvanta"));
    }

    // Closes the splash, if it is still up, and waits for the main window.
    void closeTheSplashUntilTheMainWindow()
    {
        const bool shown = QTest::qWaitFor(
            [&] {
                const xcb_window_t window = shownProgramWindow();
                if (window != XCB_WINDOW_NONE && x.isSplash(window))
                    x.close(window);
                return window != XCB_WINDOW_NONE && !x.isSplash(window);
            },
            kWindowWaitMs);
        ASSERT_TRUE(shown) << "no main window\n" << output().toStdString();
    }

    // Waits for the end, closing every window of the program's title as
    // Alt+F4 closes it when closeWindows.
    bool ended(bool closeWindows, int waitMs = kExitWaitMs)
    {
        const QDeadlineTimer deadline(waitMs);
        while (program->state() != QProcess::NotRunning && !deadline.hasExpired()) {
            if (const xcb_window_t window = shownProgramWindow(); closeWindows && window != XCB_WINDOW_NONE)
                x.close(window);
            program->waitForFinished(kCloseEveryMs);
        }
        if (program->state() == QProcess::NotRunning)
            return true;
        program->kill();
        program->waitForFinished();
        return false;
    }

    // Waits for the end that a signal asked, as a shell tells a program that
    // the signal ended: 128 + it.
    void expectEndedBy(int signal, int waitMs = kSignalledExitWaitMs)
    {
        ASSERT_TRUE(ended(false, waitMs)) << "the program did not end\n" << output().toStdString();
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << output().toStdString();
        EXPECT_EQ(program->exitCode(), 128 + signal) << output().toStdString();
    }

    // What the program left in its temporary folder, as one line.
    std::string filesLeft() const
    {
        return QDir(temporaryFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .join(u' ')
            .toStdString();
    }

    PrivateSoundServer sound;
    PrivateXServer x;
    TemporaryFolder dir;
    std::unique_ptr<QProcess> program;
    std::vector<int> ignoredAtStart;
    bool splashSeen = false;
};

// The splash plays its intro sound, then the user closes the splash and the
// main window as Alt+F4 closes them. The program ends with status 0: every
// service it started (the sound player above all, whose engine goes with the
// application object) has ended before the application object, not after it.
// Under the sanitizers any report at the end fails this too.
TEST_F(ProgramExitTest, TheProgramEndsCleanlyAfterASoundHasPlayed)
{
    ASSERT_NO_FATAL_FAILURE(startUntilTheSound());
    ASSERT_TRUE(ended(true)) << "the program did not end\n" << output().toStdString();
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << output().toStdString();
    EXPECT_EQ(program->exitCode(), 0) << output().toStdString();
    EXPECT_EQ(filesLeft(), "");
}

// The end of a desktop session, systemctl, a kill or Ctrl+C ends the program
// as File > Exit does: the exit's settings are written and nothing stays in
// the temporary folder. The status is 128 + the signal, as a shell gives for a
// program that a signal ended. Signals sent together are one end, the
// lowest-numbered one's: a service manager's SIGTERM and SIGHUP, or a closing
// terminal's SIGHUP and SIGCONT and the shell's SIGHUP after them.
TEST_F(ProgramExitTest, ASignalToEndEndsThroughTheOrdinaryExit)
{
    const std::vector<int> sendings[] = {
        {SIGTERM}, {SIGINT}, {SIGHUP}, {SIGTERM, SIGHUP}, {SIGHUP, SIGCONT, SIGHUP},
    };
    for (const std::vector<int> &sent : sendings) {
        QStringList names;
        for (const int signal : sent)
            names.append(QString::fromLocal8Bit(::strsignal(signal)));
        SCOPED_TRACE(names.join(QStringLiteral(", ")).toStdString());
        ASSERT_NO_FATAL_FAILURE(startUntilTheSound());
        ASSERT_NO_FATAL_FAILURE(closeTheSplashUntilTheMainWindow());
        // At once, as a service manager or a closing terminal sends them:
        // they are one end, the lowest-numbered signal's. A process id of 0
        // would signal this test's whole group.
        const pid_t id = pid_t(program->processId());
        ASSERT_GT(id, 0);
        for (const int signal : sent)
            ::kill(id, signal);
        ASSERT_NO_FATAL_FAILURE(expectEndedBy(*std::min_element(sent.begin(), sent.end()), kExitWaitMs));
        EXPECT_EQ(filesLeft(), "");
        QFile settings(settingsPath());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        // Only the exit writes where the program is.
        EXPECT_TRUE(settings.readAll().contains("dfPath=")) << output().toStdString();
        settings.close();
        ASSERT_NO_FATAL_FAILURE(writeSettings("[CColors]\nsTips=\"0\"\n"));
    }
}

// A sound server that stops answering (hung, as SIGSTOP leaves it) costs the
// program its sounds and nothing else: a sound asked for then (the tip of
// the day's, as it closes) leaves the windows answering, and a signal to end
// still ends the program through its ordinary exit, the exit's settings
// written.
TEST_F(ProgramExitTest, AHungSoundServerCostsOnlyTheSounds)
{
    ASSERT_NO_FATAL_FAILURE(writeSettings("[CColors]\nsTips=\"1\"\n"));
    {
        Registry registry(dir.filePath(QStringLiteral("registry.ini")));
        registry.setValue(QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\"
                                         "CloseSecondary\\.current"),
                          {}, dir.filePath(QStringLiteral("close.wav")));
        ASSERT_TRUE(registry.flush());
        QFile wave(dir.filePath(QStringLiteral("close.wav")));
        ASSERT_TRUE(wave.open(QIODevice::WriteOnly) && wave.write(waveFile({8000, 1, 8, 1.0})) > 0);
    }
    ASSERT_NO_FATAL_FAILURE(startUntilTheSound());
    // A process id of 0 would stop this test's whole group.
    ASSERT_GT(sound.processId(), 0);
    ASSERT_EQ(::kill(pid_t(sound.processId()), SIGSTOP), 0);
    ASSERT_NO_FATAL_FAILURE(closeTheSplashUntilTheMainWindow());
    xcb_window_t tip = XCB_WINDOW_NONE;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (tip = x.shownWindow(QStringLiteral("Tip of the Day"))) != XCB_WINDOW_NONE; }, kWindowWaitMs))
        << output().toStdString();
    x.close(tip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.shownWindow(QStringLiteral("Tip of the Day")) == XCB_WINDOW_NONE; },
                                kWindowWaitMs))
        << output().toStdString();
    ::kill(pid_t(program->processId()), SIGTERM);
    ASSERT_NO_FATAL_FAILURE(expectEndedBy(SIGTERM));
    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("dfPath=")) << output().toStdString();
}

// A kill no program can answer (SIGKILL, as abrupt as a second signal during
// the exit or a crash) while a sound plays leaves nothing in the temporary
// folder: the sound's copy goes with the program.
TEST_F(ProgramExitTest, AKilledProgramLeavesNoCopyOfItsSound)
{
    ASSERT_NO_FATAL_FAILURE(startUntilTheSound());
    ::kill(pid_t(program->processId()), SIGKILL);
    ASSERT_TRUE(program->waitForFinished(kExitWaitMs));
    EXPECT_EQ(filesLeft(), "");
}

// nohup, or a shell's background job: a signal ignored when the program
// started leaves it running, and the user still ends it as ever.
TEST_F(ProgramExitTest, ASignalIgnoredAtTheStartLeavesTheProgramRunning)
{
    ignoredAtStart = {SIGHUP, SIGINT};
    ASSERT_NO_FATAL_FAILURE(startUntilTheSound());
    ASSERT_NO_FATAL_FAILURE(closeTheSplashUntilTheMainWindow());
    const pid_t id = pid_t(program->processId());
    for (const int signal : ignoredAtStart)
        ::kill(id, signal);
    // Time for a watched signal to have ended it.
    QTest::qWait(1000);
    ASSERT_EQ(program->state(), QProcess::Running) << output().toStdString();

    ASSERT_TRUE(ended(true)) << "the program did not end\n" << output().toStdString();
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << output().toStdString();
    EXPECT_EQ(program->exitCode(), 0) << output().toStdString();
}

// A signal while the main window still loads (it shows, then the tip of the
// day comes up and waits for an answer) ends the program with 128 + the
// signal, the tip closed or never shown, and its lock free for the next copy.
TEST_F(ProgramExitTest, ASignalWhileTheMainWindowStartsEndsTheProgramAndFreesItsLock)
{
    ASSERT_NO_FATAL_FAILURE(writeSettings("[CColors]\nsTips=\"1\"\n"));
    for (const int delayMs : {0, 50, 150, 400}) {
        SCOPED_TRACE(delayMs);
        ASSERT_NO_FATAL_FAILURE(startUntilTheSound());
        ASSERT_NO_FATAL_FAILURE(closeTheSplashUntilTheMainWindow());
        QTest::qWait(delayMs);
        ::kill(pid_t(program->processId()), SIGTERM);
        ASSERT_NO_FATAL_FAILURE(expectEndedBy(SIGTERM));
        EXPECT_TRUE(lockFree());
    }
}

// A signal in the first moments of the splash's sound ends the program with
// 128 + the signal and no crash after main: the sound's end still has replies
// on their way from the sound server then, which Qt Multimedia's own teardown
// at the process's end read on one thread while it freed the connection on
// another. The race is rare; the delays cover the sound's start, its play
// and its end.
TEST_F(ProgramExitTest, ASignalSoonAfterTheFirstSoundEndsWithoutACrash)
{
    for (const int delayMs : {0, 20, 50, 100, 200, 400, 800}) {
        SCOPED_TRACE(delayMs);
        ASSERT_NO_FATAL_FAILURE(startUntilTheSound());
        QTest::qWait(delayMs);
        ::kill(pid_t(program->processId()), SIGTERM);
        ASSERT_NO_FATAL_FAILURE(expectEndedBy(SIGTERM));
        EXPECT_EQ(filesLeft(), "");
    }
}

// A signal while the start's box (its settings could not be read) waits for
// an answer closes the box, and the program ends without any other window.
// The box comes before the splash, and bears the main window's title: a
// splash seen at any time means the signal did not find the box.
TEST_F(ProgramExitTest, ASignalWhileTheStartsBoxIsUpEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(writeSettings(QByteArray("[CColors]\nsTips=\"0\"\n\0", 21)));
    ASSERT_NO_FATAL_FAILURE(start());
    const bool boxShown = QTest::qWaitFor(
        [&] {
            const xcb_window_t window = shownProgramWindow();
            return window != XCB_WINDOW_NONE && !x.isSplash(window);
        },
        kWindowWaitMs);
    ASSERT_TRUE(boxShown) << "no box\n" << output().toStdString();
    ASSERT_FALSE(splashSeen) << "the splash came before any box\n" << output().toStdString();
    ::kill(pid_t(program->processId()), SIGTERM);
    ASSERT_NO_FATAL_FAILURE(expectEndedBy(SIGTERM));
    EXPECT_FALSE(splashSeen) << "the splash came after the signal\n" << output().toStdString();
    EXPECT_TRUE(lockFree());
}

// What a process shows of its start: whether it takes SIGTERM with a handler
// of its own, and how many threads it runs. Nothing once it has gone.
struct StartSigns {
    bool takesSigterm = false;
    int threads = 0;
};

std::optional<StartSigns> startSignsOf(pid_t id)
{
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    if (!status)
        return std::nullopt;
    StartSigns signs;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:"))
            signs.takesSigterm = (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1U) != 0;
        else if (line.starts_with("Threads:"))
            signs.threads = std::stoi(line.substr(8));
    }
    return signs;
}

// A signal in the first moments of a start, before the application object,
// the session bus, the fonts, the services and the lock, is carried out once
// the program's loop runs: it ends with 128 + the signal, its lock free,
// never ended by the signal itself. The signal goes as soon as the program's
// own code shows, by its handler for the signal or by a thread of its own,
// whichever comes first.
TEST_F(ProgramExitTest, ASignalInTheFirstMomentsOfAStartEndsThroughTheOrdinaryExit)
{
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        ASSERT_NO_FATAL_FAILURE(start());
        const pid_t id = pid_t(program->processId());
        const QDeadlineTimer deadline(kWindowWaitMs);
        std::optional<StartSigns> signs;
        do {
            signs = startSignsOf(id);
        } while (signs && !signs->takesSigterm && signs->threads <= 1 && !deadline.hasExpired());
        ASSERT_TRUE(signs) << "the program ended by itself\n" << output().toStdString();
        ::kill(id, SIGTERM);
        ASSERT_NO_FATAL_FAILURE(expectEndedBy(SIGTERM));
        EXPECT_TRUE(lockFree());
        EXPECT_EQ(filesLeft(), "");
    }
}

} // namespace
} // namespace orv::test
