#include "platform/FileCopy.h"
#include "platform/AtomicFileFaults.h"
#include "platform/FileErrorNumbers.h"
#include "platform/VbRuntime.h"
#include "support/CopyDisks.h"
#include "support/FuseMount.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>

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

// A copy of 3 MB over an older copy of 200 KB, by each of the two copiers:
// on every disk the older copy stays whole until the new one is. On a
// fusefat stick, where the copy is written in place, the older copy goes
// only once the copy begins: a stop before it, or a disk that tells too
// little room, leaves it; a stop asked half way lets the copy end whole; and
// the room the older copy gives back counts, as the copy never needs both.
TEST(FileCopy, ACopyOverAnOlderOneKeepsItUntilTheNewOneIsWholeOnEveryDisk)
{
    enum class Run { Whole, StoppedHalfWay, StoppedBeforeItBegins, MeetingAFullDisk, WithRoomOnceTheOlderGoes };
    const QByteArray older(200 * 1024, 'o');
    const QByteArray newer(3 * 1024 * 1024, 'n');
    test::TemporaryFolder sources;
    const QString source = sources.filePath(QStringLiteral("big.bin"));
    ASSERT_TRUE(test::placeFile(source, newer));
    QStringList skipped;
    for (const test::CopyDisk kind : {test::CopyDisk::Plain, test::CopyDisk::Bindfs, test::CopyDisk::Fusefat}) {
        for (const Run run : {Run::Whole, Run::StoppedHalfWay, Run::StoppedBeforeItBegins, Run::MeetingAFullDisk,
                              Run::WithRoomOnceTheOlderGoes}) {
            for (const bool ofMany : {false, true}) {
                SCOPED_TRACE(std::string(test::copyDiskName(kind)) + ", run " + std::to_string(int(run)) +
                             (ofMany ? ", one of many" : ", one file"));
                const test::DiskOfTest disk(kind);
                if (!disk.unavailable().isEmpty()) {
                    skipped << QString::fromLatin1(test::copyDiskName(kind)) + ": " + disk.unavailable();
                    continue;
                }
                ASSERT_EQ(disk.failure(), "");
                const QString target = disk.put(QStringLiteral("copy.bin"), older);
                ASSERT_FALSE(target.isEmpty());
                int asked = 0;
                const std::function<bool()> goOn = [&] {
                    ++asked;
                    return run == Run::StoppedHalfWay ? asked < 2 : run != Run::StoppedBeforeItBegins;
                };
                std::optional<FileWriteFailure> failure;
                {
                    const auto full = run == Run::MeetingAFullDisk ? disk.fillButFor(1024 * 1024)
                                      : run == Run::WithRoomOnceTheOlderGoes
                                          ? disk.fillButFor(newer.size() - older.size() / 2)
                                          : nullptr;
                    FileWriteFailure failed;
                    if (ofMany)
                        failure = copyFileOfMany(source, target, goOn);
                    else if (!copyFileReplacing(source, target, goOn, &failed))
                        failure = failed;
                }

                // Beside the older copy until it is whole, the copy needs room for both.
                const bool endsWhole =
                    run == Run::Whole || (kind == test::CopyDisk::Fusefat &&
                                          (run == Run::StoppedHalfWay || run == Run::WithRoomOnceTheOlderGoes));
                EXPECT_EQ(failure.has_value(), !endsWhole);
                if (failure) {
                    EXPECT_EQ(failure->number, run == Run::MeetingAFullDisk || run == Run::WithRoomOnceTheOlderGoes
                                                   ? vb::DiskFull
                                                   : vb::UserInterrupt);
                    EXPECT_EQ(failure->cause, "");
                }
                EXPECT_TRUE(test::fileContents(target) == (endsWhole ? newer : older));
                QStringList left =
                    test::entriesOnceFuseLetsGo(disk.folder(), QDir::Files | QDir::Hidden | QDir::System);
                left.removeOne(QStringLiteral("Filler"));
                EXPECT_EQ(left.join(u' ').toStdString(), "copy.bin");
            }
        }
    }
    skipped.removeDuplicates();
    if (!skipped.isEmpty())
        std::cout << "Not tried here: " << skipped.join(QStringLiteral("; ")).toStdString() << '\n';
}

// A link at the copy's target is replaced by the copy, as every writer that
// takes its path from a file replaces one: the file it names keeps its
// bytes, and a dangling one makes no file where it points.
TEST(FileCopy, ALinkAtTheTargetIsReplacedAndWhatItNamesIsLeftAlone)
{
    test::TemporaryFolder dir;
    const QString source = dir.filePath(QStringLiteral("new.ini"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.ini"));
    ASSERT_TRUE(test::placeFile(source, "new"));
    ASSERT_TRUE(test::placeFile(theirs, "theirs"));
    const QString toTheirs = dir.filePath(QStringLiteral("settings.ini"));
    const QString dangling = dir.filePath(QStringLiteral("list.ini"));
    ASSERT_TRUE(QFile::link(theirs, toTheirs));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere.ini")), dangling));

    for (const QString &target : {toTheirs, dangling}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_TRUE(copyFileReplacing(source, target));
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_EQ(test::fileContents(target).toStdString(), "new");
    }
    EXPECT_EQ(test::fileContents(theirs).toStdString(), "theirs");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(u' ').toStdString(),
              "list.ini new.ini settings.ini theirs.ini");
}

} // namespace
} // namespace orv
