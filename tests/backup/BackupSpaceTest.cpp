/*
 * Tests how the backup measures its work. It covers the space a file or folder takes in 4096-byte
 * blocks, the factor that scales a drive's size, and the space the chosen categories need, with
 * progress totals passed to a callback. It also checks that missing list files are written from
 * their defaults. Files are planted in the fixture's program and temporary folders before each
 * call.
 */
#include "backup/BackupSizes.h"
#include "backup/DriveSpace.h"
#include "backup/ListFiles.h"
#include "common/FileHelpers.h"
#include "paint/GradientFavourites.h"
#include "platform/ProgramFolder.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>

namespace orv {
namespace {

class BackupSpaceTest : public test::PlatformFixture {
  protected:
    QByteArray programFile(const QString &name) const
    {
        QFile file(programPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

// Lengths round up to whole 4096-byte blocks, with at least one block, so 0 and 1 take 4096 and
// 4097 takes 8192. A missing file takes 0.
TEST_F(BackupSpaceTest, FilesCountInWholeBlocksOfAtLeastOne)
{
    const struct {
        qint64 length;
        qint64 onDisk;
    } cases[] = {{0, 4096}, {1, 4096}, {4096, 4096}, {4097, 8192}, {3 * 4096 + 5, 4 * 4096}};
    for (const auto &c : cases)
        EXPECT_EQ(SizeOnDisk(writeFile(tempPath("f"), QByteArray(c.length, 'x'))), c.onDisk) << c.length;
    EXPECT_EQ(SizeOnDisk(tempPath("nothing here")), 0);
}

// An empty folder counts one block each for its . and .. entries, and the callback gets the
// running total after each, starting from the 100 passed in. In full/ the sub folder's entry
// counts one block without its contents, and *.* also matches a name without an extension.
TEST_F(BackupSpaceTest, AFolderCountsItsDotEntriesAndEveryListedEntry)
{
    QDir().mkpath(tempPath("empty"));
    QList<qint64> steps;
    EXPECT_EQ(FolderSizeOnDisk(tempPath("empty/"), "*.*", 100, [&](qint64 total) { steps.append(total); }), 8192);
    EXPECT_EQ(steps, (QList<qint64>{100 + 4096, 100 + 8192}));

    writeFile(tempPath("full/empty.txt"), "");
    writeFile(tempPath("full/big.bin"), QByteArray(4097, 'x'));
    writeFile(tempPath("full/noextension"), "x");
    QDir().mkpath(tempPath("full/sub"));
    writeFile(tempPath("full/sub/deep.bin"), QByteArray(50000, 'x'));
    EXPECT_EQ(FolderSizeOnDisk(tempPath("full/"), "*.*", 0), 8192 + 4096 + 8192 + 4096 + 4096);
    EXPECT_EQ(FolderSizeOnDisk(tempPath("full/"), "*.bin", 0), 8192 + 8192);
    EXPECT_EQ(FolderSizeOnDisk(tempPath("missing/"), "*.*", 0), 0);
}

// From 4,000,000,000 up, the factor is 2 plus the number of halvings that stay at or above
// 4,000,000,000. 10,000,000,000 halves once, giving 3; 2,000,000,000,000 halves eight times,
// giving 10.
TEST_F(BackupSpaceTest, ScaleFactorGrowsWithEachHalvingAboveFourGigabytes)
{
    const struct {
        qint64 total;
        int factor;
    } cases[] = {{0, 1},
                 {3'999'999'999, 1},
                 {4'000'000'000, 2},
                 {7'999'999'999, 2},
                 {10'000'000'000, 3},
                 {16'000'000'000, 4},
                 {2'000'000'000'000, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(DriveScaleFactor(c.total), c.factor) << c.total;
}

// On a small disk only the list-file part and the other fixed parts are counted. The callback's
// first value is the list files' share, and later values never fall.
TEST_F(BackupSpaceTest, RequiredSpaceTakesOnlyTheListFilesOnASmallDisk)
{
    writeFile(programPath("fontlst.ovfts"), QByteArray(5000, 'f'));
    writeFile(programPath("GrdFav.ovgfl"), "g");
    writeFile(programPath("Rings.ovrfl"), "r");
    writeFile(programPath("Palettes/a.ovcp"), QByteArray(9000, 'p'));
    BackupCategories chosen{};
    chosen[1] = chosen[3] = chosen[7] = true;
    QList<qint64> steps;
    const auto record = [&](qint64 total) { steps.append(total); };
    EXPECT_EQ(requiredBackupSpace(chosen, true, record), 6656 + 8192 + 4096);
    EXPECT_EQ(steps.first(), 6656);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "the bar only grows";

    // Palettes holds two blocks for its dot entries plus 9000 bytes in three blocks, giving 8192 +
    // 12288.
    const qint64 palettes = FolderSizeOnDisk(programPath("Palettes/"), "*.*", 0);
    EXPECT_EQ(palettes, 8192 + 12288);
    EXPECT_EQ(requiredBackupSpace(chosen, false), 6656 + 8192 + 4096 + palettes);
    // Equal need and free space already count as short; one byte less does not.
    EXPECT_TRUE(spaceIsShort(1000, 1000));
    EXPECT_FALSE(spaceIsShort(999, 1000));
}

// Only missing list files are written; a present Rings.ovrfl keeps its own bytes. Once removed, it
// is rewritten from resource 124 of type CUSTOM.
TEST_F(BackupSpaceTest, MissingListFilesAreWrittenFromTheDefaults)
{
    writeFile(programPath("Rings.ovrfl"), "\"mine\"\r\n");
    EXPECT_TRUE(EnsureListFiles().isEmpty());
    EXPECT_EQ(programFile("fontlst.ovfts"), QByteArray("\"Arial\"\r\n"));
    EXPECT_EQ(programFile("GrdFav.ovgfl"), textListBytes({defaultFavouriteRecord()}));
    EXPECT_EQ(programFile("Rings.ovrfl"), QByteArray("\"mine\"\r\n"));

    QFile::remove(programPath("Rings.ovrfl"));
    EXPECT_TRUE(EnsureListFiles().isEmpty());
    EXPECT_EQ(programFile("Rings.ovrfl"), resourceData(124, "CUSTOM").value());

    const QStringList lines = missingListFilesText().split("\r\n");
    EXPECT_EQ(lines.first(), "One or more of the following three files are missing for backup");
    EXPECT_EQ(lines.last(), "Orvanta") << "no outside address";
}

} // namespace
} // namespace orv
