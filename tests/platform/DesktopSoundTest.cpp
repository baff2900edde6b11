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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>

namespace orv::test {
namespace {

// Set for the helper's run, which plays on the private sound server.
constexpr char kHelperVariable[] = "ORVANTA_TEST_SOUND_HELPER";
constexpr char kHelperPassed[] = "sound helper passed";
constexpr int kStreamWaitMs = 20000;
constexpr int kHelperLimitMs = 45000;
// Time enough for Qt's loader thread to read a sound.
constexpr unsigned long kBusyMs = 1000;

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

// The files (their inodes) of the program's copies of wave data open in this
// process, by the program or by a load in Qt's loader thread.
std::set<ino_t> openSoundCopies()
{
    std::set<ino_t> copies;
    std::error_code failed;
    for (const auto &fd : std::filesystem::directory_iterator("/proc/self/fd", failed)) {
        struct stat file {};
        if (std::filesystem::read_symlink(fd.path(), failed).string().find("memfd:orvanta-sound") !=
                std::string::npos &&
            ::stat(fd.path().c_str(), &file) == 0)
            copies.insert(file.st_ino);
    }
    return copies;
}

// Runs in the child, on the private sound server. Three sounds, each stopped
// by the next while it still loads, the program busy after each (no events:
// Qt's loader thread reads the sound, but its player never hears that it is
// ready), so the first's sample stays in Qt's cache. The first's copy stays
// open, for a load that might still come, and the third sounds as itself,
// whatever descriptor number its copy has.
TEST(DesktopSoundOnAServer, Helper)
{
    if (qEnvironmentVariableIsEmpty(kHelperVariable))
        GTEST_SKIP() << "run by ASoundStoppedWhileLoadingNeverPlaysForALaterOne on its own sound server";
    const Wave first{8000, 1, 8, 3, "u8 1ch 8000Hz"};
    const Wave second{22050, 1, 16, 1, "s16le 1ch 22050Hz"};
    const Wave third{44100, 2, 16, 3, "s16le 2ch 44100Hz"};
    {
        DesktopSoundDevice device;
        ASSERT_GE(device.outputDeviceCount(), 1);
        ASSERT_TRUE(device.playData(first.bytes(), SND_ASYNC));
        const std::set<ino_t> firstCopy = openSoundCopies();
        ASSERT_EQ(firstCopy.size(), 1u);
        QThread::msleep(kBusyMs); // the first's load has ended, its file closed
        ASSERT_TRUE(device.playData(second.bytes(), SND_ASYNC));
        EXPECT_EQ(openSoundCopies().count(*firstCopy.begin()), 1u)
            << "the copy of a sound stopped while loading was closed";
        QThread::msleep(kBusyMs);
        ASSERT_TRUE(device.playData(third.bytes(), SND_ASYNC));
        QStringList formats;
        const bool streamed = QTest::qWaitFor(
            [&] {
                formats = serverStreamFormats();
                return !formats.isEmpty();
            },
            kStreamWaitMs);
        EXPECT_TRUE(streamed) << "no sound reached the server";
        EXPECT_EQ(formats.join(QStringLiteral("; ")).toStdString(), third.serverFormat)
            << "the first sound's format is " << first.serverFormat;
    }
    EXPECT_TRUE(openSoundCopies().empty()) << "the device ended, its copies stay open";
    // Qt's sound engine ends with the process's static objects, where the
    // sound server's library aborts now and then: the helper gives its
    // verdict and ends at once.
    std::printf("%s\n", HasFailure() ? "" : kHelperPassed);
    std::fflush(stdout);
    std::_Exit(0);
}

TEST(DesktopSoundTest, ASoundStoppedWhileLoadingNeverPlaysForALaterOne)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    // Qt's sound engine joins one server per process, at its first use: the
    // helper is a process of its own, on this server alone.
    QProcess helper;
    QProcessEnvironment env = sound.environment(QProcessEnvironment::systemEnvironment());
    env.insert(QLatin1String(kHelperVariable), QStringLiteral("1"));
    // No session bus: an address to nowhere fails at once, where the bus
    // library's search for a launcher would fork from the helper's threads.
    const QTemporaryDir nowhere;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("no-session-bus")));
    helper.setProcessEnvironment(env);
    helper.setProcessChannelMode(QProcess::MergedChannels);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=DesktopSoundOnAServer.Helper")});
    ASSERT_TRUE(helper.waitForStarted(5000));
    const bool ended = helper.waitForFinished(kHelperLimitMs);
    if (!ended)
        stopProcess(helper);
    const QString output = QString::fromLocal8Bit(helper.readAll());
    EXPECT_TRUE(ended && output.contains(QLatin1String(kHelperPassed)))
        << (ended ? "" : "the helper hung\n") << output.toStdString();
}

} // namespace
} // namespace orv::test
