#include "common/ErrorLog.h"

#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QFileInfo>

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

TEST_F(ErrorLogFileTest, AnUnwritableLogLosesTheEntrySilently)
{
    // A folder in the place of the log can neither be deleted as a file nor appended to.
    writeFile(programPath("Errorlog.dat/inner"), QByteArray(200005, 'a'));
    LogError("T", "m", "", "Errorlog.dat");
    EXPECT_TRUE(QFileInfo(programPath("Errorlog.dat")).isDir());
}

} // namespace
} // namespace orv
