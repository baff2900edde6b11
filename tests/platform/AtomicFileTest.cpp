#include "platform/AtomicFile.h"
#include "support/LimitedChild.h"
#include "support/OutsideFiles.h"
#include "support/TestData.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

// A link is followed to the file it leads to, which is replaced in its own
// folder, the links staying links; what is no regular file, or leads to none,
// is never replaced by a file.
TEST(AtomicFile, ReplacesOnlyRegularFilesAndFollowsLinksToThem)
{
    const auto link = [](const char *target, const QString &at) {
        return ::symlink(target, QFile::encodeName(at).constData()) == 0;
    };
    const struct {
        const char *name;
        std::function<bool(const QString &dir)> place; // at dir/"file"; false: the case cannot be made here
        const char *writtenFile;                       // the file that receives the bytes; null when refused
    } cases[] = {
        {"a pipe", [](const QString &d) { return ::mkfifo(QFile::encodeName(d + "/file").constData(), 0600) == 0; },
         nullptr},
        {"a link to a link to a pipe",
         [&](const QString &d) {
             return ::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0600) == 0 && link("pipe", d + "/middle") &&
                    link("middle", d + "/file");
         },
         nullptr},
        // Only root can make a device node; it lies in the test's own folder.
        {"a device",
         [](const QString &d) {
             return ::mknod(QFile::encodeName(d + "/file").constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         nullptr},
        {"a link to a folder", [&](const QString &d) { return QDir(d).mkdir("folder") && link("folder", d + "/file"); },
         nullptr},
        {"a link to itself", [&](const QString &d) { return link("file", d + "/file"); }, nullptr},
        {"a link to a link to a file",
         [&](const QString &d) {
             return QDir(d).mkdir("kept") && writeFileAtomically(d + "/kept/real", "old") &&
                    link("kept/real", d + "/middle") && link("middle", d + "/file");
         },
         "kept/real"},
        {"a link to a missing file", [&](const QString &d) { return link("new", d + "/file"); }, "new"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        if (!c.place(dir.path())) {
            ASSERT_EQ(std::string(c.name), "a device") << "only a device node may be out of reach";
            continue;
        }
        const QString path = dir.filePath(QStringLiteral("file"));
        const test::PathSnapshot before = test::snapshotOf(path);
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

        const bool written = writeFileAtomically(path, "new bytes");

        EXPECT_EQ(written, c.writtenFile != nullptr);
        if (c.writtenFile) {
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_EQ(test::fileContents(dir.filePath(QLatin1String(c.writtenFile))), "new bytes");
        } else {
            EXPECT_EQ(test::snapshotOf(path), before);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), entries);
        }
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
