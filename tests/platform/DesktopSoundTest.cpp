#include "platform/DesktopSound.h"
#include "support/PrivateSoundServer.h"
#include "support/StopProcess.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace orv::test {
namespace {

// Set for the helper's run, which plays on the private sound server.
constexpr char kHelperVariable[] = "ORVANTA_TEST_SOUND_HELPER";
constexpr int kStreamWaitMs = 20000;
constexpr int kHelperLimitMs = 45000;

// A wave of silence in PCM.
struct Wave {
    int rate;
    int channels;
    int bits;
    double seconds;
    // As the sound server shows a stream in this format.
    const char *serverFormat;

    QByteArray bytes() const
    {
        const quint16 frameBytes = quint16(channels * bits / 8);
        const quint32 dataBytes = quint32(rate * seconds) * frameBytes;
        QByteArray file;
        QDataStream out(&file, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + dataBytes);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate) << quint32(rate * frameBytes)
            << frameBytes << quint16(bits);
        out.writeRawData("data", 4);
        out << dataBytes;
        return file + QByteArray(qsizetype(dataBytes), bits == 8 ? '\x80' : '\0');
    }
};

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

// Three sounds in quick succession, the first two stopped by the next while
// they still load: the third must sound as itself. Each case in a process of
// its own, which Qt's cache of samples outlives nothing of.
struct Succession {
    const char *name;
    // The program busy after the first (no events: Qt's loader thread reads
    // it, but its player never hears that it is ready): the first's sample
    // stays in Qt's cache, and the third's copy may get the first's
    // descriptor number again.
    int busyMs;
    // A pipe opened before the third may get the first's number, which the
    // first's load, still to come, then opens: a pipe without data holds
    // Qt's one loader thread, and every later sound with it.
    bool pipe;
};
constexpr Succession kSuccessions[] = {{"busy", 1000, false}, {"pipe", 0, true}};

// Runs in the child, on the private sound server: the case named by
// kHelperVariable.
TEST(DesktopSoundOnAServer, Helper)
{
    const QByteArray name = qgetenv(kHelperVariable);
    if (name.isEmpty())
        GTEST_SKIP() << "run by ASoundStoppedWhileLoadingNeverPlaysForALaterOne on its own sound server";
    const auto c = std::find_if(std::begin(kSuccessions), std::end(kSuccessions),
                                [&](const Succession &s) { return name == s.name; });
    ASSERT_NE(c, std::end(kSuccessions)) << name.constData();
    const Wave first{8000, 1, 8, 3, "u8 1ch 8000Hz"};
    // Long, so that its load is still running when the third is played: a
    // sound asked for while Qt's loader thread ends after its last load is
    // loaded only with the next sound.
    const Wave second{22050, 1, 16, 30, "s16le 1ch 22050Hz"};
    const Wave third{44100, 2, 16, 3, "s16le 2ch 44100Hz"};
    const QByteArray firstBytes = first.bytes(), secondBytes = second.bytes(), thirdBytes = third.bytes();
    DesktopSoundDevice device;
    ASSERT_GE(device.outputDeviceCount(), 1);
    ASSERT_TRUE(device.playData(firstBytes, SND_ASYNC));
    QThread::msleep(c->busyMs);
    ASSERT_TRUE(device.playData(secondBytes, SND_ASYNC));
    int pipe[2] = {-1, -1};
    ASSERT_TRUE(!c->pipe || ::pipe2(pipe, O_CLOEXEC) == 0);
    const bool played = device.playData(thirdBytes, SND_ASYNC);
    QStringList formats;
    const bool streamed = QTest::qWaitFor(
        [&] {
            formats = serverStreamFormats();
            return !formats.isEmpty();
        },
        kStreamWaitMs);
    // A load held by the pipe sees its end.
    for (const int fd : pipe)
        if (fd >= 0)
            ::close(fd);
    EXPECT_TRUE(played);
    EXPECT_TRUE(streamed) << "no sound reached the server";
    EXPECT_EQ(formats.join(QStringLiteral("; ")).toStdString(), third.serverFormat)
        << "the first sound's format is " << first.serverFormat;
    // The device's end stops the third sound, and Qt's stop of a sound that
    // has played waits until no load is left: one reading a pipe, or a
    // descriptor whose number came back, would hold it for good. What was
    // found shows all the same.
    std::fflush(stdout);
}

TEST(DesktopSoundTest, ASoundStoppedWhileLoadingNeverPlaysForALaterOne)
{
    for (const Succession &c : kSuccessions) {
        PrivateSoundServer sound;
        ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
        // Qt's sound engine joins one server per process, at its first use:
        // the helper is a process of its own, on this server alone.
        QProcess helper;
        QProcessEnvironment env = sound.environment(QProcessEnvironment::systemEnvironment());
        env.insert(QLatin1String(kHelperVariable), QLatin1String(c.name));
        // No session bus: an address to nowhere fails at once, where the bus
        // library's search for a launcher would fork from the helper's
        // threads.
        const QTemporaryDir nowhere;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("no-session-bus")));
        helper.setProcessEnvironment(env);
        helper.setProcessChannelMode(QProcess::MergedChannels);
        helper.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=DesktopSoundOnAServer.Helper")});
        ASSERT_TRUE(helper.waitForStarted(5000)) << c.name;
        const bool ended = helper.waitForFinished(kHelperLimitMs);
        if (!ended)
            stopProcess(helper);
        const QString output = QString::fromLocal8Bit(helper.readAll());
        EXPECT_TRUE(ended) << c.name << ": the helper hung\n" << output.toStdString();
        EXPECT_TRUE(ended && helper.exitCode() == 0 && output.contains(QStringLiteral("[  PASSED  ] 1 test")))
            << c.name << "\n"
            << output.toStdString();
    }
}

} // namespace
} // namespace orv::test
