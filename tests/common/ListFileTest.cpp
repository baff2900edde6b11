#include "common/ListFile.h"
#include "support/CodePageText.h"
#include "support/LimitedChild.h"
#include "support/OutsideFiles.h"
#include "support/TestData.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace orv::test {
namespace {

constexpr ListFileLimits kSmallList{.fileBytes = 4096, .readBytes = 64, .items = 3};

QString written(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("list"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

// A list is read up to its item count, its byte budget or the first item that
// is no text, and says where the rest begins.
TEST(ListFile, ReadingStopsAtTheLimitsAndAtTheFirstItemThatIsNoText)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList items;
        qint64 unreadFrom;
    };
    const Case cases[] = {
        {"whole", "\"a\"\r\n\"b\"\r\n", {"a", "b"}, -1},
        {"more items than listed", "\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n", {"a", "b", "c"}, 15},
        {"longer than the budget", "\"a\"\r\n" + QByteArray(70, 'x') + "\r\n", {"a"}, 5},
        {"binary after two items", "\"a\"\r\n\"b\"\r\nab\0cd\r\n\"e\"\r\n"_qba, {"a", "b"}, 10},
        {"binary from the start", "\x01\x02,\"a\"\r\n", {}, 0},
        {"quoted line break", "\"a\"\r\n\"b\r\nc\"\r\n", {"a"}, 5},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ListFileRead read = readListFile(written(dir, c.bytes), kSmallList);
        EXPECT_EQ(read.state, ListFileRead::State::Read);
        EXPECT_EQ(read.items, c.items);
        EXPECT_EQ(read.unreadFrom, c.unreadFrom);
    }
    EXPECT_EQ(readListFile(dir.filePath(QStringLiteral("none")), kSmallList).state, ListFileRead::State::Missing);
    EXPECT_EQ(readListFile(written(dir, QByteArray(5000, 'x')), kSmallList).state, ListFileRead::State::Unreadable);
}

qint64 inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_ino) : -1;
}

// Written back, a changed list is followed by the text it did not list; an
// unchanged list, or a file that could not be read, is not written at all.
TEST(ListFile, WritingBackKeepsTheUnreadTextAndLeavesAFileOnlyLookedAtAlone)
{
    QTemporaryDir dir;
    const QByteArray bytes = "\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n";
    const QString path = written(dir, bytes);
    const ListFileRead read = readListFile(path, kSmallList);
    const qint64 inode = inodeOf(path);

    ASSERT_TRUE(rewriteListFile(path, {"c", "b", "a"}, read, kSmallList));
    EXPECT_EQ(inodeOf(path), inode); // not replaced

    ASSERT_TRUE(rewriteListFile(path, {"b", "x"}, read, kSmallList));
    EXPECT_EQ(fileContents(path), "\"b\"\r\n\"x\"\r\n\"d\"\r\n");

    ListFileRead unreadable;
    unreadable.state = ListFileRead::State::Unreadable;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(placeOutsideFile(OutsideFile::Pipe, pipe));
    EXPECT_TRUE(rewriteListFile(pipe, {"a"}, unreadable, kSmallList));
    EXPECT_TRUE(outsideFileUnchanged(OutsideFile::Pipe, pipe));

    // Never read (missing when the window opened): always written.
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    ASSERT_TRUE(rewriteListFile(fresh, {}, ListFileRead{}, kSmallList));
    EXPECT_TRUE(QFileInfo::exists(fresh));
}

// The font list and the other list files are read by the older program too.
TEST(ListFile, AListIsWrittenInTheCodePageAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fontlst.ovfts"));
    const QStringList families{"Arial", kCodePageText};
    ASSERT_TRUE(writeListFile(path, families));
    EXPECT_EQ(fileContents(path), "\"Arial\"\r\n\"" + kCodePageBytes + "\"\r\n");
    EXPECT_EQ(readListFile(path, kSmallList).items, families);
}

TEST(ListFile, AFullDiskLeavesTheOldFileWholeAndIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fontlst.ovfts"));
    ASSERT_TRUE(writeListFile(path, {QStringLiteral("Arial")}));
    const QStringList many(3000, QStringLiteral("A long font family name"));
    const auto ok = runWithFileSizeLimit(8192, [&] { return writeListFile(path, many); });
    EXPECT_EQ(ok, false);
    EXPECT_EQ(fileContents(path), "\"Arial\"\r\n");
}

} // namespace
} // namespace orv::test
