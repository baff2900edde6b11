#include "platform/AtomicFile.h"
#include "support/LimitedChild.h"
#include "support/TestData.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv {
namespace {

// Under a file-size limit standing in for a full disk, the new bytes either
// all arrive or the old file stays byte for byte, with no leftovers beside it.
TEST(AtomicFile, ReplacesTheFileWholeOrNotAtAll)
{
    const struct {
        const char *name;
        qint64 limit;
        qsizetype newSize;
        bool written;
    } cases[] = {
        {"fits", 64 * 1024, 20000, true},
        {"cut by the limit", 8192, 20000, false},
        {"cut in the last buffered bytes", 8192, 9000, false},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        const QByteArray old(6000, 'o');
        ASSERT_TRUE(writeFileAtomically(path, old)) << c.name;
        const QByteArray fresh(c.newSize, 'n');

        const auto ok = test::runWithFileSizeLimit(c.limit, [&] { return writeFileAtomically(path, fresh); });

        EXPECT_EQ(ok, c.written) << c.name;
        EXPECT_EQ(test::fileContents(path), c.written ? fresh : old) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.txt")}) << c.name;
    }
}

TEST(AtomicFile, MakesAMissingFolderOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/file"));
    EXPECT_FALSE(writeFileAtomically(path, "bytes"));
    ASSERT_TRUE(writeFileAtomically(path, "bytes", MissingFolder::Make));
    EXPECT_EQ(test::fileContents(path), QByteArray("bytes"));
}

TEST(AtomicFile, FilesReplacedTogetherKeepTheirPermissionsAndNameTheOneThatFailed)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(writeFileAtomically(kept, "old"));
    ASSERT_TRUE(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QFileDevice::Permissions mode = QFile::permissions(kept);

    EXPECT_EQ(replaceFilesTogether({{kept, "new"}, {dir.filePath(QStringLiteral("no/folder/x")), "x"}}), 1u);
    EXPECT_EQ(test::fileContents(kept), "old");
    EXPECT_EQ(replaceFilesTogether({{kept, "new"}, {dir.filePath(QStringLiteral("fresh.txt")), "x"}}), std::nullopt);
    EXPECT_EQ(test::fileContents(kept), "new");
    EXPECT_EQ(QFile::permissions(kept), mode);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("fresh.txt"), QStringLiteral("kept.txt")}));
}

} // namespace
} // namespace orv
