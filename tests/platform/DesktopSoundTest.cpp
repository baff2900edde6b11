#include "platform/DesktopSound.h"
#include "support/EndWithThisProcess.h"
#include "support/PrivateSoundServer.h"
#include "support/StopProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestWaves.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <list>
#include <optional>
#include <string>

namespace orv::test {
namespace {

// Set for a helper's run, which plays on the private sound server.
constexpr char kHelperVariable[] = "ORVANTA_TEST_SOUND_HELPER";
// The sound server's process, for a helper that stops it.
constexpr char kServerVariable[] = "ORVANTA_TEST_SOUND_SERVER";
constexpr char kHelperPassed[] = "sound helper passed";
constexpr int kStreamWaitMs = 20000;
constexpr int kHelperLimitMs = 60000;
constexpr int kHeardWaitMs = 20000;
// The tone the server must play whole, in the server's own format.
constexpr WaveForm kTone{44100, 2, 16, 0.35};
// What of a tone is heard when it was played whole: well above what a cut
// sound gives, and below the whole on a busy machine.
constexpr double kWholeShare = 0.85;
// Time enough for a sound to be read and to begin.
constexpr unsigned long kBusyMs = 1000;
// How the sounds of clicks on a tool come: two a millisecond apart, the first
// stopped by the second, clicks far enough apart for the second to play.
constexpr int kClicks = 8;
constexpr int kClicksApartMs = 450;
constexpr double kClickSoundSeconds = 0.25;
// A stretch of sound within this of a click's sound is one heard whole.
constexpr double kWholeSlackSeconds = 0.03;
// Louder than one tone at its loudest: two at once.
constexpr int kOneSoundPeak = 18000;
// How far behind the server a recording with the server's own latency comes
// at most.
constexpr double kRecordingLagSeconds = 4;
// The signal that ends the sound server, for a helper.
constexpr char kEndSignalVariable[] = "ORVANTA_TEST_SOUND_END_SIGNAL";
// Sounds asked for while no server runs: clicks over two seconds, each
// returning well within this, while the sound thread runs no more than this
// share of the time, and wakes a few times for each sound at most. A thread
// that tries the server again and again, as fast as it can or every
// millisecond, breaks one or the other, even on a busy machine.
constexpr int kClicksWithoutServer = 30;
constexpr int kClicksWithoutServerApartMs = 60;
constexpr qint64 kAtOnceMs = 1000;
constexpr double kIdleCpuShare = 0.25;
constexpr int kIdleRunsPerSound = 8;
// Which formats the clicks' sounds are in, for a helper.
constexpr char kFormatsVariable[] = "ORVANTA_TEST_SOUND_FORMATS";
// How a sound that had its time is followed, for a helper.
constexpr char kFollowedByVariable[] = "ORVANTA_TEST_SOUND_FOLLOWED_BY";

// The formats of the streams on the sound server, as pactl shows them.
QStringList serverStreamFormats()
{
    QProcess pactl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    pactl.setProcessEnvironment(env);
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(10000))
        return {};
    QStringList formats;
    const QString listing = QString::fromLocal8Bit(pactl.readAllStandardOutput());
    for (const QRegularExpressionMatch &m :
         QRegularExpression(QStringLiteral("Sample Specification: ([^\\n]*)")).globalMatch(listing))
        formats << m.captured(1).trimmed();
    return formats;
}

int openDescriptors()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// Runs in a helper's child, on the private sound server: skipped elsewhere.
bool helperRun()
{
    return !qEnvironmentVariableIsEmpty(kHelperVariable);
}

// Qt's sound engine ends with the process's static objects, where the sound
// server's library aborts now and then: a helper gives its verdict and ends
// at once.
[[noreturn]] void endHelper(bool failed)
{
    std::printf("%s\n", failed ? "" : kHelperPassed);
    std::fflush(stdout);
    std::_Exit(0);
}

// Sounds each stopped by the next before it could begin: the program busy
// after each, its events not served. None of them plays for a later one (the
// third sounds as itself, whatever it reuses of the first), and a run of
// them leaves nothing open behind.
TEST(DesktopSoundOnAServer, StoppedSounds)
{
    if (!helperRun())
        GTEST_SKIP() << "run by SoundsStoppedBeforeTheyBeginNeitherPlayLaterNorPileUp on its own sound server";
    const WaveForm first{8000, 1, 8, 3};
    const WaveForm second{22050, 1, 16, 3};
    const WaveForm third{44100, 2, 16, 3};
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        ASSERT_TRUE(device.playData(waveFile(first), SND_ASYNC));
        // The baseline holds the stream of a sound that plays.
        ASSERT_TRUE(QTest::qWaitFor([] { return !serverStreamFormats().isEmpty(); }, kStreamWaitMs));
        const int descriptors = openDescriptors();
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(device.playData(waveFile(second), SND_ASYNC));
        EXPECT_LE(openDescriptors(), descriptors + 8) << "sounds stopped early leave files open";
        QThread::msleep(kBusyMs);
        ASSERT_TRUE(device.playData(waveFile(third), SND_ASYNC));
        // The server lets go of a stopped sound's stream a moment after it
        // is closed: the third sound is then on its own.
        QStringList formats;
        const bool alone = QTest::qWaitFor(
            [&] {
                formats = serverStreamFormats();
                return formats == QStringList{QStringLiteral("s16le 2ch 44100Hz")};
            },
            kStreamWaitMs);
        EXPECT_TRUE(alone) << "the streams on the server: " << formats.join(QStringLiteral("; ")).toStdString()
                           << " (the first sound's format is u8 1ch 8000Hz, the second's s16le 1ch 22050Hz)";
    }
    endHelper(HasFailure());
}

// A tone played synchronously, which returns once it has played, not at the
// limit of its wait; then one played asynchronously and waited for (a sound
// that must not stop another is refused until it is over) while the program
// serves its events: the server plays both whole.
TEST(DesktopSoundOnAServer, WholeSounds)
{
    if (!helperRun())
        GTEST_SKIP() << "run by ASoundPlaysToItsEnd on its own sound server";
    const QByteArray tone = waveFile(kTone, true);
    const QByteArray silence = waveFile(kTone);
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        QElapsedTimer played;
        played.start();
        EXPECT_TRUE(device.playData(tone, SND_SYNC));
        // The wait's limit is the sound's length and 2 s.
        EXPECT_LT(played.elapsed(), qint64(kTone.seconds * 1000) + 1500) << "the sound returned at its limit";
        EXPECT_TRUE(device.playData(tone, SND_ASYNC));
        EXPECT_FALSE(device.playData(silence, SND_ASYNC | SND_NOSTOP));
        EXPECT_TRUE(QTest::qWaitFor([&] { return device.playData(silence, SND_ASYNC | SND_NOSTOP); }, kStreamWaitMs));
    }
    endHelper(HasFailure());
}

// The wave of a click's sound: the first or the second (place 0 or 1) of
// the click; in several formats, each click's two and the next click's
// differ.
QByteArray clickSound(bool severalFormats, int click, int place)
{
    constexpr WaveForm kForms[] = {{22050, 1, 16, kClickSoundSeconds},
                                   {8000, 1, 8, kClickSoundSeconds},
                                   {44100, 2, 16, kClickSoundSeconds},
                                   {11025, 2, 8, kClickSoundSeconds}};
    return waveFile(kForms[severalFormats ? (click + place) % std::size(kForms) : 0], true);
}

// Waits, the program's events served, until the clock has come to ms.
void waitUntil(const QElapsedTimer &clock, qint64 ms)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= ms; }, int(ms - clock.elapsed()) + 1000))
        << "the clock never came to " << ms << " ms";
}

// Clicks on a tool: each asks for two sounds a millisecond apart, the last
// synchronously, so that it has played when the helper ends.
TEST(DesktopSoundOnAServer, Clicks)
{
    if (!helperRun())
        GTEST_SKIP() << "run by SoundsThatHadTimeToPlayAreHeardWhole on its own sound server";
    const bool several = qEnvironmentVariable(kFormatsVariable) == QLatin1String("several");
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        QElapsedTimer clock;
        clock.start();
        for (int click = 0; click < kClicks; ++click) {
            waitUntil(clock, qint64(click) * kClicksApartMs);
            EXPECT_TRUE(device.playData(clickSound(several, click, 0), SND_ASYNC));
            QTest::qWait(1);
            EXPECT_TRUE(device.playData(clickSound(several, click, 1), click + 1 < kClicks ? SND_ASYNC : SND_SYNC));
        }
    }
    endHelper(HasFailure());
}

// A tone asked for while the server stands still (SIGSTOP), then, once it
// has had the time to play, a stop or a sound of another format; the
// server goes on: it plays the tone whole, and the helper waits until it
// has with a silent sound as long.
TEST(DesktopSoundOnAServer, FollowedWhileTheServerStandsStill)
{
    if (!helperRun())
        GTEST_SKIP() << "run by ASoundThatHadItsTimeIsHeardWholeWhateverFollows on its own sound server";
    const QString followedBy = qEnvironmentVariable(kFollowedByVariable);
    const pid_t server = pid_t(qEnvironmentVariableIntValue(kServerVariable));
    ASSERT_GT(server, 0);
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        ASSERT_TRUE(device.playData(waveFile(kTone, true), SND_ASYNC));
        // The server stands still once it holds the tone's stream: stopped
        // sooner, on a busy machine, before the sound thread has reached it,
        // it stands still for a sound that never began.
        ASSERT_TRUE(QTest::qWaitFor([] { return !serverStreamFormats().isEmpty(); }, kStreamWaitMs));
        ASSERT_EQ(::kill(server, SIGSTOP), 0);
        // The tone has its time, and the server plays nothing more of it.
        QTest::qWait(int(kTone.seconds * 1000) + 100);
        if (followedBy == QLatin1String("stop"))
            device.playFile({}, SND_PURGE);
        else
            EXPECT_TRUE(device.playData(waveFile({8000, 1, 8, kTone.seconds}), SND_ASYNC));
        ASSERT_EQ(::kill(server, SIGCONT), 0);
        EXPECT_TRUE(device.playData(waveFile(kTone), SND_SYNC));
    }
    endHelper(HasFailure());
}

// Bursts of sounds a millisecond apart, every third followed by a stop, the
// player ended right after the last: the sound thread carries out each
// request, stop and end, and the server holds no stream of them afterwards,
// not even of a sound stopped before the server had made its stream.
TEST(DesktopSoundOnAServer, Bursts)
{
    if (!helperRun())
        GTEST_SKIP() << "run by BurstsOfSoundsAndStopsNeverCrashTheSoundThread on its own sound server";
    const QByteArray tone = waveFile({22050, 1, 16, 0.05}, true);
    for (int burst = 0; burst < 6; ++burst) {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        for (int i = 1; i <= 200; ++i) {
            device.playData(tone, SND_ASYNC);
            if (i % 3 == 0)
                device.playFile({}, SND_PURGE);
            QTest::qWait(1);
        }
        device.playFile({}, SND_PURGE);
        QStringList formats;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                formats = serverStreamFormats();
                return formats.isEmpty();
            },
            kStreamWaitMs))
            << "streams left on the server: " << formats.join(QStringLiteral("; ")).toStdString();
    }
    endHelper(HasFailure());
}

// Without a sound server there is no output device, and no sound plays:
// each play says so at once.
TEST(DesktopSoundOnAServer, NoServer)
{
    if (!helperRun())
        GTEST_SKIP() << "run by WithoutAnOutputDeviceNoSoundPlays without a sound server";
    const QByteArray tone = waveFile(kTone, true);
    {
        DesktopSoundDevice device;
        ASSERT_EQ(device.outputDeviceCount(), 0);
        EXPECT_FALSE(device.playData(tone, SND_ASYNC));
        EXPECT_FALSE(device.playData(tone, SND_SYNC));
    }
    endHelper(HasFailure());
}

// The server stops answering (hung, as SIGSTOP leaves it) while a sound
// plays: the player gives that sound up once it has had its time and a
// margin (a sound that must not stop another is then taken), the sounds
// asked for then are lost, but every call returns, synchronous ones after a
// limit, the program's timers keep coming, and the device ends at once.
TEST(DesktopSoundOnAServer, HungServer)
{
    if (!helperRun())
        GTEST_SKIP() << "run by AHungSoundServerCostsOnlyTheSounds on its own sound server";
    const QByteArray tone = waveFile({22050, 1, 16, 0.2}, true);
    const WaveForm longer{22050, 1, 16, 1};
    QElapsedTimer ending;
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        ASSERT_TRUE(device.playData(tone, SND_SYNC));
        ASSERT_TRUE(device.playData(waveFile(longer, true), SND_ASYNC));
        ASSERT_TRUE(QTest::qWaitFor([] { return !serverStreamFormats().isEmpty(); }, kStreamWaitMs));
        // A process id of 0 would stop the helper's whole group, the test too.
        const pid_t server = pid_t(qEnvironmentVariableIntValue(kServerVariable));
        ASSERT_GT(server, 0);
        ASSERT_EQ(::kill(server, SIGSTOP), 0);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        const QByteArray silence = waveFile(longer);
        EXPECT_FALSE(device.playData(silence, SND_ASYNC | SND_NOSTOP)) << "the sound was over at once";
        EXPECT_TRUE(QTest::qWaitFor([&] { return device.playData(silence, SND_ASYNC | SND_NOSTOP); },
                                    int(longer.seconds * 1000) + 6000))
            << "a sound the server no longer plays is never given up";
        for (int i = 0; i < 3; ++i)
            device.playData(tone, SND_ASYNC);
        device.playData(tone, SND_SYNC);
        device.playFile({}, SND_PURGE);
        device.playData(tone, SND_ASYNC);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, kStreamWaitMs)) << "the event loop stands still";
        EXPECT_GE(device.outputDeviceCount(), 1);
        ending.start();
    }
    EXPECT_LT(ending.elapsed(), 1000) << "the device's end waited for the server";
    endHelper(HasFailure());
}

// How much the program's sound thread has run: its time on a processor (ns)
// and how often it was put on one, as the scheduler counts them; empty while
// there is no such thread.
struct ThreadRun {
    qint64 cpuNs = 0;
    qint64 runs = 0;
};
std::optional<ThreadRun> soundThreadRun()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "orvanta sound")
            continue;
        QFile scheduled(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!scheduled.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QList<QByteArray> fields = scheduled.readAll().trimmed().split(' ');
        if (fields.size() < 3)
            return std::nullopt;
        return ThreadRun{fields[0].toLongLong(), fields[2].toLongLong()};
    }
    return std::nullopt;
}

// The server ends (by the signal the test names) and a new one starts on its
// socket, as when a user or an update restarts it. While none runs, sounds
// are told as failed at once, and the sound thread does not spin looking for
// one; once the new one runs, the device is counted again and a sound plays
// there. The server gone again, the device ends at once, and the helper ends
// as the program does, through the application's end.
TEST(DesktopSoundOnAServer, RestartedServer)
{
    if (!helperRun())
        GTEST_SKIP() << "run by SoundsComeBackWhenTheServerIsRestarted on its own sound server";
    const int signal = qEnvironmentVariableIntValue(kEndSignalVariable);
    ASSERT_GT(signal, 0);
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    ASSERT_TRUE(sound.watchSounds());
    // The helper plays on a server of its own, which it ends and starts again.
    const SoundServerInUse inUse(sound);
    const QByteArray tone = waveFile({22050, 1, 16, 0.2}, true);
    QElapsedTimer ending;
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        ASSERT_TRUE(device.playData(tone, SND_ASYNC));
        ASSERT_GE(sound.soundsStarted(kStreamWaitMs), 1) << "no sound on the first server";
        ASSERT_TRUE(sound.end(signal));
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.outputDeviceCount() == 0; }, kStreamWaitMs))
            << "the device outlived its server";

        const std::optional<ThreadRun> before = soundThreadRun();
        ASSERT_TRUE(before) << "no sound thread";
        QElapsedTimer clock;
        clock.start();
        for (int click = 0; click < kClicksWithoutServer; ++click) {
            waitUntil(clock, qint64(click) * kClicksWithoutServerApartMs);
            QElapsedTimer call;
            call.start();
            EXPECT_FALSE(device.playData(tone, click % 10 == 9 ? SND_SYNC : SND_ASYNC));
            ASSERT_LT(call.elapsed(), kAtOnceMs) << "a sound without a server held the window thread";
        }
        const std::optional<ThreadRun> after = soundThreadRun();
        ASSERT_TRUE(after) << "the sound thread went";
        const double cpuShare = double(after->cpuNs - before->cpuNs) / (double(clock.elapsed()) * 1e6);
        const qint64 runs = after->runs - before->runs;
        std::printf("without a server: the sound thread on a processor %.1f%% of the time, put there %lld times for "
                    "%d sounds\n",
                    cpuShare * 100, runs, kClicksWithoutServer);
        EXPECT_LT(cpuShare, kIdleCpuShare) << "the sound thread kept busy without a server";
        EXPECT_LT(runs, kClicksWithoutServer * kIdleRunsPerSound) << "the sound thread kept waking without a server";

        ASSERT_EQ(sound.startAgain().toStdString(), "");
        ASSERT_TRUE(sound.watchSounds());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                device.playData(tone, SND_ASYNC);
                return device.outputDeviceCount() >= 1;
            },
            kStreamWaitMs))
            << "sounds never found the restarted server";
        // Only a sound asked for from now on counts.
        ASSERT_TRUE(sound.watchSounds());
        EXPECT_TRUE(device.playData(tone, SND_ASYNC));
        EXPECT_GE(sound.soundsStarted(kStreamWaitMs), 1) << "no sound on the restarted server";

        ASSERT_TRUE(sound.end(signal));
        device.playData(tone, SND_ASYNC);
        ending.start();
    }
    EXPECT_LT(ending.elapsed(), kAtOnceMs) << "the device's end waited for the server";
    std::printf("%s\n", HasFailure() ? "" : kHelperPassed);
    std::fflush(stdout);
}

// The server's one sink taken away, and put back as it was.
const QStringList kUnloadSink{QStringLiteral("unload-module"), QStringLiteral("module-null-sink")};
const QStringList kLoadSink{QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                            QStringLiteral("sink_name=null")};

// Asks the sound server what the arguments say through pactl; true once it
// has done it.
bool pactl(const QStringList &arguments)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    return pactl.waitForFinished(kStreamWaitMs) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

// The player waits no longer than this for a count of the devices.
constexpr qint64 kCountBoundMs = 2000;

// A count of the device's outputs, the time it took added to spentMs.
int timedCount(const DesktopSoundDevice &device, qint64 &spentMs)
{
    QElapsedTimer clock;
    clock.start();
    const int count = device.outputDeviceCount();
    spentMs += clock.elapsed();
    return count;
}

// The server is lost while the device waits for its count of the sinks:
// without a sink, a count asks the server again, which stands still
// (SIGSTOP) and is killed before it answers; no count asked meanwhile waits
// for it again. Started again, the server is counted and played on.
TEST(DesktopSoundOnAServer, ServerLostWhileCounting)
{
    if (!helperRun())
        GTEST_SKIP() << "run by AServerLostWhileCountingIsCountedWhenItComesBack on its own sound server";
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    const SoundServerInUse inUse(sound);
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        ASSERT_TRUE(pactl(kUnloadSink));
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.outputDeviceCount() == 0; }, kStreamWaitMs))
            << "the sink's end was never counted";
        ASSERT_EQ(::kill(pid_t(sound.processId()), SIGSTOP), 0);
        // Unanswered, the count ends at its limit. Each count waited for
        // again would take the whole bound: two of them twice as long as
        // this allows.
        EXPECT_EQ(device.outputDeviceCount(), 0);
        qint64 againMs = 0;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(timedCount(device, againMs), 0);
        EXPECT_LT(againMs, kCountBoundMs) << "a count waited again for a server that let the last one go unanswered";
        ASSERT_TRUE(sound.end(SIGKILL));
        ASSERT_EQ(sound.startAgain().toStdString(), "");
        ASSERT_TRUE(sound.watchSounds());
        EXPECT_TRUE(QTest::qWaitFor([&] { return device.outputDeviceCount() >= 1; }, kStreamWaitMs))
            << "the server that came back was never counted";
        EXPECT_TRUE(device.playData(waveFile({22050, 1, 16, 0.2}, true), SND_ASYNC));
        EXPECT_GE(sound.soundsStarted(kStreamWaitMs), 1) << "no sound on the server that came back";
    }
    std::printf("%s\n", HasFailure() ? "" : kHelperPassed);
    std::fflush(stdout);
}

// The connections this program holds to the sound server, by the server's
// numbers for them.
QStringList programsConnections()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("clients")});
    if (!pactl.waitForFinished(kStreamWaitMs))
        return {};
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QStringList numbers;
    for (const QString &line : QString::fromLocal8Bit(pactl.readAllStandardOutput()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() >= 3 && fields[2] == program)
            numbers << fields[0];
    }
    return numbers;
}

// The server runs on with its sink unloaded: each count is answered on the
// connection there is, none waits out its bound, and a sink loaded again is
// counted on that same connection.
TEST(DesktopSoundOnAServer, CountsWithoutASink)
{
    if (!helperRun())
        GTEST_SKIP() << "run by ACountOnAServerWithoutASinkIsAnsweredAndFindsASinkLoadedAgain on its own sound server";
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    const SoundServerInUse inUse(sound);
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        const QStringList connection = programsConnections();
        ASSERT_EQ(connection.size(), 1);
        // Left unanswered, the first count of each round would wait the whole
        // bound: two rounds twice as long as this allows for all counts.
        qint64 spentMs = 0;
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(pactl(kUnloadSink));
            ASSERT_TRUE(QTest::qWaitFor([&] { return timedCount(device, spentMs) == 0; }, kStreamWaitMs))
                << "the sink's end was never counted";
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(timedCount(device, spentMs), 0);
            ASSERT_TRUE(pactl(kLoadSink));
            EXPECT_TRUE(QTest::qWaitFor([&] { return timedCount(device, spentMs) >= 1; }, kStreamWaitMs))
                << "the sink loaded again was never counted";
        }
        EXPECT_LT(spentMs, kCountBoundMs) << "counts on a server without a sink were left to run out their bound";
        EXPECT_EQ(programsConnections(), connection) << "the server was connected to again";
    }
    std::printf("%s\n", HasFailure() ? "" : kHelperPassed);
    std::fflush(stdout);
}

// Runs the helper of that name in a child in that environment (Qt's sound
// engine joins one server per process, at its first use), serving this
// process's events meanwhile; its output when it failed.
std::string helperFailure(QProcessEnvironment env, const char *helperName)
{
    QProcess helper;
    env.insert(QLatin1String(kHelperVariable), QStringLiteral("1"));
    // No session bus: an address to nowhere fails at once, where the bus
    // library's search for a launcher would fork from the helper's threads.
    const TemporaryFolder nowhere;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("no-session-bus")));
    helper.setProcessEnvironment(env);
    helper.setProcessChannelMode(QProcess::MergedChannels);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=DesktopSoundOnAServer.") + QLatin1String(helperName)});
    if (!helper.waitForStarted(5000))
        return "the helper did not start";
    const bool ended = QTest::qWaitFor([&] { return helper.state() == QProcess::NotRunning; }, kHelperLimitMs);
    if (!ended)
        stopProcess(helper);
    const QString output = QString::fromLocal8Bit(helper.readAll());
    if (!ended)
        return "the helper hung\n" + output.toStdString();
    if (helper.exitStatus() == QProcess::CrashExit)
        return "the helper crashed: " + helper.errorString().toStdString() + "\n" + output.toStdString();
    if (helper.exitCode() != 0)
        return "the helper ended with " + std::to_string(helper.exitCode()) + "\n" + output.toStdString();
    return output.contains(QLatin1String(kHelperPassed)) ? std::string() : output.toStdString();
}

// Runs the helper of that name in a child on the server, with a variable
// of its own when one is given.
std::string helperFailure(const PrivateSoundServer &sound, const char *helperName, const char *variable = nullptr,
                          const char *value = nullptr)
{
    QProcessEnvironment env = sound.environment(QProcessEnvironment::systemEnvironment());
    env.insert(QLatin1String(kServerVariable), QString::number(sound.processId()));
    if (variable)
        env.insert(QLatin1String(variable), QLatin1String(value));
    return helperFailure(env, helperName);
}

// How long the server has played sound once that is at least least, or
// once it has had time to.
double heardAtLeast(PrivateSoundServer &sound, double least)
{
    double heard = 0;
    const bool enough = QTest::qWaitFor([&] { return (heard = sound.secondsHeard()) >= least; }, kHeardWaitMs);
    Q_UNUSED(enough); // the caller compares what was heard
    return heard;
}

TEST(DesktopSoundTest, SoundsStoppedBeforeTheyBeginNeitherPlayLaterNorPileUp)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    EXPECT_EQ(helperFailure(sound, "StoppedSounds"), "");
}

// A sound's end is not lost when its stream has taken all of its data: two
// tones reach the server whole (about 0.6 of each was heard when the stream
// went as soon as it had taken the data).
TEST(DesktopSoundTest, ASoundPlaysToItsEnd)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    ASSERT_TRUE(sound.listen()) << "the server's output could not be recorded";
    EXPECT_EQ(helperFailure(sound, "WholeSounds"), "");
    const double whole = 2 * kTone.seconds * kWholeShare;
    EXPECT_GE(heardAtLeast(sound, whole), whole);
}

// The sounds of clicks the recording holds from its second from on, once it
// has come far enough to hold clicks that took wallSeconds from then: how
// many were heard whole, each as long as a click's sound and alone.
int wholeClickSounds(PrivateSoundServer &sound, double from, double wallSeconds)
{
    const auto heardSince = [&] {
        QList<PrivateSoundServer::HeardSound> heard;
        for (const PrivateSoundServer::HeardSound &one : sound.soundsHeard())
            if (one.start >= from)
                heard << one;
        return heard;
    };
    const bool recorded = QTest::qWaitFor(
        [&] {
            return heardSince().size() >= kClicks ||
                   sound.secondsRecorded() >= from + wallSeconds + kRecordingLagSeconds;
        },
        kHeardWaitMs);
    Q_UNUSED(recorded); // what was heard is compared
    int whole = 0;
    for (const PrivateSoundServer::HeardSound &one : heardSince()) {
        whole += std::abs(one.seconds - kClickSoundSeconds) <= kWholeSlackSeconds && one.peak < kOneSoundPeak;
        std::printf("  heard at %.3f s: %.3f s, peak %d\n", one.start, one.seconds, one.peak);
    }
    return whole;
}

// What a plain player does with the sounds of the clicks: each click's
// sound that is heard (the second) played by a paplay of its own, a new
// stream each, at the clicks' times.
void playClicksWithPaplay(const PrivateSoundServer &sound, bool severalFormats)
{
    const TemporaryFolder folder;
    std::list<QProcess> players;
    QElapsedTimer clock;
    clock.start();
    for (int click = 0; click < kClicks; ++click) {
        const QString file = folder.filePath(QStringLiteral("click %1.wav").arg(click));
        QFile wave(file);
        ASSERT_TRUE(wave.open(QIODevice::WriteOnly) && wave.write(clickSound(severalFormats, click, 1)) > 0);
        wave.close();
        waitUntil(clock, qint64(click) * kClicksApartMs);
        QProcess &player = players.emplace_back();
        endWithThisProcess(player);
        player.setProcessEnvironment(sound.environment(QProcessEnvironment::systemEnvironment()));
        player.start(QStringLiteral("paplay"), {file});
    }
    for (QProcess &player : players)
        if (!QTest::qWaitFor([&] { return player.state() == QProcess::NotRunning; }, kStreamWaitMs))
            stopProcess(player);
}

// On the server as it comes (its null sink plays ahead, takes back what a
// closed stream had not played, and started a stream of a new format a
// second or more late), the sounds of clicks are heard whole at least as
// often as when paplay plays them. Twelve clicks gave 5 to 9 whole sounds in
// one format and 0 to 4 in several (paplay 11) when a click's second sound
// closed the stream that still held the last click's, and a sound of
// another format opened a stream that began late, over the one before; a
// stream of the client library's own quarter-second buffer gave 0 to 3 of 8
// (paplay 6 or 7).
class SoundsOfClicks : public ::testing::TestWithParam<bool> {};

TEST_P(SoundsOfClicks, AreHeardWholeAsOftenAsAPlainPlayerHasThem)
{
    const bool several = GetParam();
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    ASSERT_TRUE(sound.listen(PrivateSoundServer::Latency::ServersOwn)) << "the server's output could not be recorded";
    QElapsedTimer phase;
    double from = sound.secondsRecorded();
    phase.start();
    EXPECT_EQ(helperFailure(sound, "Clicks", kFormatsVariable, several ? "several" : "one"), "");
    const int program = wholeClickSounds(sound, from, double(phase.elapsed()) / 1000);
    from = sound.secondsRecorded();
    phase.restart();
    playClicksWithPaplay(sound, several);
    const int plain = wholeClickSounds(sound, from, double(phase.elapsed()) / 1000);
    std::printf("whole sounds of %d clicks: the program %d, paplay %d\n", kClicks, program, plain);
    EXPECT_GT(plain, 0) << "the server played none of paplay's sounds whole";
    EXPECT_GE(program, plain);
}

INSTANTIATE_TEST_SUITE_P(DesktopSoundTest, SoundsOfClicks, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "SeveralFormats" : "OneFormat";
                         });

// A sound that has had the time to play is heard to its end whatever comes
// next, however late the server plays it.
TEST(DesktopSoundTest, ASoundThatHadItsTimeIsHeardWholeWhateverFollows)
{
    for (const char *followedBy : {"stop", "another format"}) {
        SCOPED_TRACE(followedBy);
        PrivateSoundServer sound;
        ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
        ASSERT_TRUE(sound.listen()) << "the server's output could not be recorded";
        EXPECT_EQ(helperFailure(sound, "FollowedWhileTheServerStandsStill", kFollowedByVariable, followedBy), "");
        const double whole = kTone.seconds * kWholeShare;
        EXPECT_GE(heardAtLeast(sound, whole), whole);
    }
}

// A request carried out while a stream closed met a stream, or its data,
// that the inner one had freed: a burst crashed the sound thread in 5 of 18
// runs, and under the sanitizers in each. Each burst leaves no stream of
// its sounds on the server.
TEST(DesktopSoundTest, BurstsOfSoundsAndStopsNeverCrashTheSoundThread)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    EXPECT_EQ(helperFailure(sound, "Bursts"), "");
}

// A play that could not begin is told as failed, an asynchronous one too.
TEST(DesktopSoundTest, WithoutAnOutputDeviceNoSoundPlays)
{
    const QTemporaryDir nowhere;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), nowhere.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), nowhere.path());
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + nowhere.filePath(QStringLiteral("no-server")));
    EXPECT_EQ(helperFailure(env, "NoServer"), "");
}

TEST(DesktopSoundTest, AHungSoundServerCostsOnlyTheSounds)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    EXPECT_EQ(helperFailure(sound, "HungServer"), "");
}

// Sounds come back when the server is restarted, whether it was asked to
// end or killed (which leaves its socket behind): a program that had played
// on the first server played nothing on the new one, no stream in 3 of 3
// runs, as the sound thread let go of the server for the rest of the run.
TEST(DesktopSoundTest, SoundsComeBackWhenTheServerIsRestarted)
{
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGKILL");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kEndSignalVariable), QString::number(signal));
        EXPECT_EQ(helperFailure(env, "RestartedServer"), "");
    }
}

// A server lost while a count of its sinks was under way left the count
// under way for good: the server back, it was never counted again, and every
// sound was told as failed. While it hangs, only the first count waits.
TEST(DesktopSoundTest, AServerLostWhileCountingIsCountedWhenItComesBack)
{
    EXPECT_EQ(helperFailure(QProcessEnvironment::systemEnvironment(), "ServerLostWhileCounting"), "");
}

// A count asked while the server runs without a sink (each OK of the
// options checks the sound card) is answered on the connection there is,
// not left to run out its bound, and a sink loaded again is found there.
TEST(DesktopSoundTest, ACountOnAServerWithoutASinkIsAnsweredAndFindsASinkLoadedAgain)
{
    EXPECT_EQ(helperFailure(QProcessEnvironment::systemEnvironment(), "CountsWithoutASink"), "");
}

} // namespace
} // namespace orv::test
