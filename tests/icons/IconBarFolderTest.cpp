/*
 * Tests copyIconIntoFolder, which copies an icon file into a folder under the file's own name and
 * returns 0 or a vb error number. It replaces an icon of the same name and keeps the source's
 * modification time. It refuses a source that already lies in the folder, even when reached
 * through "..". It reports a missing source or a missing folder, and under a file size limit it
 * reports a full disk while the old icon stays whole.
 */
#include "icons/IconBarFolder.h"
#include "platform/VbRuntime.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(IconBarFolder, CopiesUnderTheNameAfterTheLastSeparator)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("from"));
    QDir(root.path()).mkpath(QStringLiteral("bar"));
    const QString bar = root.filePath(QStringLiteral("bar"));
    const QString source = root.filePath(QStringLiteral("from/star.ico"));
    writeAll(source, "new icon");
    writeAll(QDir(bar).filePath(QStringLiteral("star.ico")), "old icon");

    EXPECT_EQ(copyIconIntoFolder(source, bar), 0);
    EXPECT_EQ(readAll(QDir(bar).filePath(QStringLiteral("star.ico"))), "new icon");
    EXPECT_EQ(QFileInfo(QDir(bar).filePath(QStringLiteral("star.ico"))).lastModified(),
              QFileInfo(source).lastModified());

    // A file of the folder itself is refused and stays whole.
    const QString inBar = QDir(bar).filePath(QStringLiteral("star.ico"));
    // Copying a file onto itself is refused with PermissionDenied, and the file's contents stay as
    // they were.
    EXPECT_EQ(copyIconIntoFolder(inBar, bar), vb::PermissionDenied);
    // A path through ".." that leads back into the folder is treated the same way as the direct
    // path.
    EXPECT_EQ(copyIconIntoFolder(bar + QStringLiteral("/../bar/star.ico"), bar), vb::PermissionDenied);
    EXPECT_EQ(readAll(inBar), "new icon");

    // A missing source gives FileNotFound, while a missing destination folder gives PathNotFound.
    EXPECT_EQ(copyIconIntoFolder(root.filePath(QStringLiteral("from/gone.ico")), bar), vb::FileNotFound);
    EXPECT_EQ(copyIconIntoFolder(source, root.filePath(QStringLiteral("no/such/folder"))), vb::PathNotFound);
}

// A full disk is told as one, and the icon already in the bar stays whole.
TEST(IconBarFolder, AFullDiskIsToldAsOne)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("bar"));
    const QString bar = root.filePath(QStringLiteral("bar"));
    const QString source = root.filePath(QStringLiteral("big.ico"));
    // The 64 KiB source cannot fit under the 4096-byte limit set below, so the copy must fail
    // partway.
    writeAll(source, QByteArray(64 * 1024, 'i'));
    writeAll(QDir(bar).filePath(QStringLiteral("big.ico")), "old icon");

    int error = 0;
    {
        const FileSizeLimit full(4096);
        error = copyIconIntoFolder(source, bar);
    }
    EXPECT_EQ(error, vb::DiskFull);
    // After the failure, the icon already in the folder still holds its old bytes.
    EXPECT_EQ(readAll(QDir(bar).filePath(QStringLiteral("big.ico"))), "old icon");
}

} // namespace
} // namespace orv::test
