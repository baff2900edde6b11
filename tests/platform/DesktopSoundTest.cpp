#include "platform/DesktopSound.h"
#include "support/PrivateSoundServer.h"
#include "support/StopProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestWaves.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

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
// Tones played one second apart.
constexpr int kSoundsApart = 6;
// What of a tone is heard when it was played whole: well above what a cut
// sound gives, and below the whole on a busy machine.
constexpr double kWholeShare = 0.85;
// Time enough for a sound to be read and to begin.
constexpr unsigned long kBusyMs = 1000;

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
        QStringList formats;
        const bool streamed = QTest::qWaitFor(
            [&] {
                formats = serverStreamFormats();
                return !formats.isEmpty();
            },
            kStreamWaitMs);
        EXPECT_TRUE(streamed) << "no sound reached the server";
        EXPECT_EQ(formats.join(QStringLiteral("; ")).toStdString(), "s16le 2ch 44100Hz")
            << "the first sound's format is u8 1ch 8000Hz";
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

// Tones one second apart, the last played synchronously: each has had the
// time to play when the next comes, and the server plays each whole,
// however far ahead it plays.
TEST(DesktopSoundOnAServer, SoundsASecondApart)
{
    if (!helperRun())
        GTEST_SKIP() << "run by SoundsThatHadTimeToPlayAreHeardWhole on its own sound server";
    const QByteArray tone = waveFile(kTone, true);
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        for (int i = 1; i <= kSoundsApart; ++i) {
            EXPECT_TRUE(device.playData(tone, i < kSoundsApart ? SND_ASYNC : SND_SYNC));
            QTest::qWait(1000);
        }
    }
    endHelper(HasFailure());
}

// Bursts of sounds a millisecond apart, every third followed by a stop, the
// player ended right after the last: the sound thread, whose streams run its
// events while they open and close, carries out each request, stop and end
// on its own, never inside another.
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

// The server stops answering (hung, as SIGSTOP leaves it) after a sound: the
// sounds asked for then are lost, but every call returns, synchronous ones
// after a limit, the program's timers keep coming, and the device ends.
TEST(DesktopSoundOnAServer, HungServer)
{
    if (!helperRun())
        GTEST_SKIP() << "run by AHungSoundServerCostsOnlyTheSounds on its own sound server";
    const QByteArray tone = waveFile({22050, 1, 16, 0.2}, true);
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        ASSERT_TRUE(device.playData(tone, SND_SYNC));
        // A process id of 0 would stop the helper's whole group, the test too.
        const pid_t server = pid_t(qEnvironmentVariableIntValue(kServerVariable));
        ASSERT_GT(server, 0);
        ASSERT_EQ(::kill(server, SIGSTOP), 0);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        for (int i = 0; i < 3; ++i)
            device.playData(tone, SND_ASYNC);
        device.playData(tone, SND_SYNC);
        device.playFile({}, SND_PURGE);
        device.playData(tone, SND_ASYNC);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, kStreamWaitMs)) << "the event loop stands still";
        EXPECT_GE(device.outputDeviceCount(), 1);
    }
    endHelper(HasFailure());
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
    return output.contains(QLatin1String(kHelperPassed)) ? std::string() : output.toStdString();
}

// Runs the helper of that name in a child on the server.
std::string helperFailure(const PrivateSoundServer &sound, const char *helperName)
{
    QProcessEnvironment env = sound.environment(QProcessEnvironment::systemEnvironment());
    env.insert(QLatin1String(kServerVariable), QString::number(sound.processId()));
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

// On the server as it comes (its null sink plays ahead and takes back what a
// closed stream had not played): five in twelve such sounds were heard
// whole when each new sound closed the stream of one the server had not yet
// reported played.
TEST(DesktopSoundTest, SoundsThatHadTimeToPlayAreHeardWhole)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    ASSERT_TRUE(sound.listen(PrivateSoundServer::Latency::ServersOwn)) << "the server's output could not be recorded";
    EXPECT_EQ(helperFailure(sound, "SoundsASecondApart"), "");
    const double whole = kSoundsApart * kTone.seconds * kWholeShare;
    EXPECT_GE(heardAtLeast(sound, whole), whole);
}

// A request carried out while a stream closed met a stream, or its data,
// that the inner one had freed: a burst crashed the sound thread in 5 of 18
// runs, and under the sanitizers in each.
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

} // namespace
} // namespace orv::test
