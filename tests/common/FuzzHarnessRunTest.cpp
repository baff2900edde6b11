#include "support/TestData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::test {
namespace {

// Limits that only keep a broken run from hanging the suite.
constexpr int kStartWaitMs = 60000;
constexpr int kEndWaitMs = 60000;

// A harness run leaves nothing in the temporary folder, whether it reads its
// inputs to the end or is ended from outside as libFuzzer's time limit ends
// it (_Exit: no destructor runs) or CTest's does (SIGKILL). The harness is
// held on an input that is a pipe, which it opens as the next file, so that it
// is ended while its folders stand.
TEST(FuzzHarnessRun, LeavesNoFolderHoweverItEnds)
{
    const struct {
        const char *name;
        bool killed;
    } cases[] = {
        {"killed at its time limit", true},
        {"its inputs read to the end", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const QString temporary = work.filePath(QStringLiteral("tmp"));
        const QString held = work.filePath(QStringLiteral("held"));
        const QString pipe = work.filePath(QStringLiteral("pipe"));
        ASSERT_TRUE(QDir().mkpath(temporary) && QDir().mkpath(held));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(pipe, held + QStringLiteral("/input")));

        QProcess harness;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), temporary);
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        harness.setProcessEnvironment(env);
        harness.setProcessChannelMode(QProcess::MergedChannels);
        harness.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../fuzz/fuzz_registry"),
                      {testDataPath(QStringLiteral("fuzz/registry")), held});
        ASSERT_TRUE(harness.waitForStarted(kStartWaitMs)) << harness.errorString().toStdString();

        // The pipe opens for writing once the harness has opened it to read.
        int writer = -1;
        const bool reading = QTest::qWaitFor(
            [&] {
                writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                return writer >= 0 || harness.state() != QProcess::Running;
            },
            kStartWaitMs);
        ASSERT_TRUE(reading && writer >= 0) << "the harness never read the pipe\n" << harness.readAll().toStdString();
        EXPECT_FALSE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << "the harness made no folder of its own";
        if (c.killed)
            ::kill(pid_t(harness.processId()), SIGKILL);
        ::close(writer);
        ASSERT_TRUE(harness.waitForFinished(kEndWaitMs));
        if (!c.killed) {
            EXPECT_EQ(harness.exitCode(), 0) << harness.readAll().toStdString();
        }

        QStringList left;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                left = QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                return left.isEmpty();
            },
            kEndWaitMs));
        EXPECT_EQ(left.join(u' ').toStdString(), "");
    }
}

} // namespace
} // namespace orv::test
