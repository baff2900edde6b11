#include "support/PrivateSoundServer.h"
#include "support/PrivateXServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

constexpr int kSoundWaitMs = 60000;
constexpr int kExitWaitMs = 90000;
constexpr int kCloseEveryMs = 500;

// The whole program on a desktop with a sound server: the splash plays its
// intro sound, then the user closes the splash and the main window as Alt+F4
// closes them. The program ends with status 0: every service it started (the
// sound player above all, whose engine goes with the application object) has
// ended before the application object, not after it. Under the sanitizers
// any report at the end fails this too.
TEST(ProgramExitTest, TheProgramEndsCleanlyAfterASoundHasPlayed)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.failure().isEmpty()) << sound.failure().toStdString();
    PrivateXServer x;
    ASSERT_TRUE(x.failure().isEmpty()) << x.failure().toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No tip of the day: its box would wait for an answer of its own.
    QFile settings(dir.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write("[CColors]\nsTips=\"0\"\n") > 0);
    settings.close();

    QProcessEnvironment env = sound.environment(QProcessEnvironment::systemEnvironment());
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("ORVANTA_HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("ORVANTA_SETTINGS"), settings.fileName());
    env.insert(QStringLiteral("ORVANTA_REGISTRY"), dir.filePath(QStringLiteral("registry.ini")));
    ASSERT_TRUE(sound.watchSounds());

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/orvanta"));
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    const auto output = [&program] { return QString::fromLocal8Bit(program.readAll()).toStdString(); };
    if (sound.soundsStarted(kSoundWaitMs) < 1) {
        program.kill();
        program.waitForFinished();
        FAIL() << "no sound was played\n" << output();
    }

    const QDeadlineTimer deadline(kExitWaitMs);
    while (program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (const xcb_window_t window = x.shownWindow(QStringLiteral("Orvanta")); window != XCB_WINDOW_NONE)
            x.close(window);
        program.waitForFinished(kCloseEveryMs);
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program did not end\n" << output();
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output();
    EXPECT_EQ(program.exitCode(), 0) << output();
}

} // namespace
} // namespace orv::test
