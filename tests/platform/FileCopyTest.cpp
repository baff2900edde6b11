#include "platform/FileCopy.h"
#include "platform/AtomicFileFaults.h"
#include "platform/FileErrorNumbers.h"
#include "platform/VbRuntime.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace orv {
namespace {

// A file system that keeps no permission bits (a vfat stick, also mounted
// through FUSE) refuses them on the copy in one of three ways: a restore over
// an existing file still puts the copy in its place. Any other failure there
// stays one and leaves the old file whole.
TEST(FileCopy, ACopyOverAFileGoesOnWhereTheFileSystemKeepsNoPermissionBits)
{
    const struct {
        const char *name;
        int modeError;
        bool copied;
    } cases[] = {
        {"ENOSYS", ENOSYS, true},
        {"EPERM", EPERM, true},
        {"EOPNOTSUPP", EOPNOTSUPP, true},
        {"EIO", EIO, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TemporaryFolder dir;
        const QString source = dir.filePath(QStringLiteral("backup.ini"));
        const QString target = dir.filePath(QStringLiteral("settings.ini"));
        ASSERT_TRUE(test::placeFile(source, "new"));
        ASSERT_TRUE(test::placeFile(target, "old"));

        const PlantedAtomicFileFaults faults({.modeError = c.modeError});
        const std::optional<FileWriteFailure> failure = copyFileOfMany(source, target);

        EXPECT_EQ(failure.has_value(), !c.copied);
        if (failure) {
            EXPECT_EQ(failure->number, vb::fileErrorNumber(target, c.modeError, vb::FileAccess::Write));
        }
        EXPECT_EQ(test::fileContents(target).toStdString(), c.copied ? "new" : "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(),
                  "backup.ini settings.ini");
    }
}

// A copy asked to stop between its chunks stops there, whether the file
// system copies the bytes itself or, from one file system to another, they
// go through memory: the older target stays and nothing is left beside it.
TEST(FileCopy, AStopBetweenChunksEndsTheCopyEitherWayItGoes)
{
    for (const bool throughMemory : {false, true}) {
        SCOPED_TRACE(throughMemory ? "through memory" : "by the file system");
        test::TemporaryFolder dir;
        const QString source = dir.filePath(QStringLiteral("big.bin"));
        const QString target = dir.filePath(QStringLiteral("copy.bin"));
        ASSERT_TRUE(test::placeFile(source, QByteArray(3 * 1024 * 1024 + 7, 'b')));
        ASSERT_TRUE(test::placeFile(target, "old"));
        int asked = 0;

        const PlantedAtomicFileFaults faults({.noCopyBetweenFiles = throughMemory});
        const std::optional<FileWriteFailure> failure =
            copyFileOfMany(source, target, [&asked] { return ++asked < 2; });

        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->number, vb::UserInterrupt);
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(test::fileContents(target).toStdString(), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(), "big.bin copy.bin");
    }
}

} // namespace
} // namespace orv
