#include "common/ErrorLog.h"

#include "support/FileSizeLimit.h"
#include "support/LimitedChild.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

class ErrorLogFileTest : public test::PlatformFixture {
  protected:
    ErrorLogFileTest()
    {
        setErrorLogClock([] { return QDateTime(QDate(2026, 12, 13), QTime(15, 5, 9)); });
    }
    ~ErrorLogFileTest() override { setErrorLogClock({}); }

    QByteArray log() const { return test::fileContents(programPath("Errorlog.dat")); }
};

TEST_F(ErrorLogFileTest, AppendsEntriesWithoutBlankLines)
{
    LogError("MainSub", "Error number: 53\nFile not found\nError line: 120", "", errorLogFileName());
    LogError("OVLoadMain", "Error number: 7", "x", errorLogFileName());
    EXPECT_EQ(log(), QByteArray("12/13/2026  3:05:09 PM\r\nPerimeter N: MainSub\r\nError number: 53\r\n"
                                "File not found\r\nError line: 120\r\n[]\r\n"
                                "12/13/2026  3:05:09 PM\r\nPerimeter N: OVLoadMain\r\nError number: 7\r\n[x]\r\n"));
}

TEST_F(ErrorLogFileTest, StartsAfreshOnlyPastTheLimit)
{
    const QByteArray entry = errorLogEntry(QDateTime(QDate(2026, 12, 13), QTime(15, 5, 9)), "T", "m", "");
    struct Case {
        qint64 size;
        qint64 after;
    };
    for (const Case c : {Case{200000, 200000 + entry.size()}, Case{200001, entry.size()}}) {
        writeFile(programPath("Errorlog.dat"), QByteArray(c.size, 'a'));
        LogError("T", "m", "", "Errorlog.dat");
        EXPECT_EQ(QFileInfo(programPath("Errorlog.dat")).size(), c.after) << c.size;
        EXPECT_TRUE(log().endsWith(entry));
    }
}

// What the process writes on its standard error while this lives goes into
// the file at path instead.
class StandardErrorCaptured {
  public:
    explicit StandardErrorCaptured(const QString &path)
    {
        std::fflush(stderr);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StandardErrorCaptured()
    {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    StandardErrorCaptured(const StandardErrorCaptured &) = delete;
    StandardErrorCaptured &operator=(const StandardErrorCaptured &) = delete;

  private:
    int saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// A log that cannot take an entry has nowhere to tell it but the standard
// error: once for a row of lost entries (a full disk loses them all), with
// the cause, and once more for a row after an entry was written again.
TEST_F(ErrorLogFileTest, LostEntriesAreToldOnceOnTheStandardErrorWithTheirCause)
{
    const QString path = programPath("Errorlog.dat");
    writeFile(path, QByteArray(4096, 'a'));
    const auto fullDiskLoses = [&path](int entries) {
        const test::FileSizeLimit fullDisk(rlim_t(QFileInfo(path).size()));
        for (int i = 0; i < entries; ++i)
            LogError("T", "lost", "", errorLogFileName());
    };
    {
        const StandardErrorCaptured captured(tempPath("stderr"));
        LogError("T", "written", "", errorLogFileName());
        fullDiskLoses(3);
        LogError("T", "written again", "", errorLogFileName());
        fullDiskLoses(2);
    }
    const QStringList said =
        QString::fromLocal8Bit(test::fileContents(tempPath("stderr"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
    for (const QString &line : said) {
        EXPECT_TRUE(line.contains(path)) << line.toStdString();
        EXPECT_TRUE(line.contains("Disk full")) << line.toStdString();
    }
    EXPECT_EQ(log().count("written"), 2);
    EXPECT_FALSE(log().contains("lost"));
}

TEST_F(ErrorLogFileTest, AnUnwritableLogLosesTheEntry)
{
    // A folder in the place of the log can neither be deleted as a file nor appended to.
    writeFile(programPath("Errorlog.dat/inner"), QByteArray(200005, 'a'));
    LogError("T", "m", "", "Errorlog.dat");
    EXPECT_TRUE(QFileInfo(programPath("Errorlog.dat")).isDir());
}

TEST_F(ErrorLogFileTest, APipeOrFolderInTheLogsPlaceIsNeitherWaitedForNorWritten)
{
    // Anyone may put these in the log's place. A pipe is tried with no reader
    // (an open that waits for one never returns) and with one (bytes there
    // would reach whoever reads); a link to a regular file is written through.
    const QString log = programPath("Errorlog.dat");
    const QString pipe = tempPath("pipe"), folder = tempPath("folder"), elsewhere = tempPath("elsewhere.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(elsewhere, "old\r\n");
    const QByteArray entry = errorLogEntry(QDateTime(QDate(2026, 12, 13), QTime(15, 5, 9)), "T", "m", "");
    struct Case {
        const char *name;
        bool isLink;
        QString target;
        bool isPipe;
    };
    for (const Case &c :
         {Case{"a pipe", false, {}, true}, Case{"a link to a pipe", true, pipe, true},
          Case{"a link to a folder", true, folder, false}, Case{"a link to a regular file", true, elsewhere, false}}) {
        for (const bool reading : c.isPipe ? std::vector{false, true} : std::vector{false}) {
            SCOPED_TRACE(std::string(c.name) + (reading ? ", read" : ""));
            QFile::remove(log);
            if (c.isLink)
                ASSERT_TRUE(QFile::link(c.target, log));
            else
                ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
            const int reader = reading ? ::open(QFile::encodeName(log).constData(), O_RDONLY | O_NONBLOCK) : -1;
            const std::optional<bool> returned = test::runInLimitedChild({.deadlineMs = 10000}, [&] {
                LogError("T", "m", "", "Errorlog.dat");
                return true;
            });
            EXPECT_EQ(returned, std::optional(true));
            if (reader >= 0) {
                char byte = 0;
                EXPECT_LE(::read(reader, &byte, 1), 0);
                ::close(reader);
            }
            EXPECT_EQ(QFileInfo(log).isSymLink(), c.isLink);
        }
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(test::fileContents(elsewhere), "old\r\n" + entry);
}

} // namespace
} // namespace orv
