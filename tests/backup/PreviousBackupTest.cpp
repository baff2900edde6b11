/*
 * Checks how a previous backup is described, how appending to it narrows the choices, and how it
 * is deleted. A manifest list is turned into a summary and into unticked categories, and the
 * summary is placed into the prompt text. Deletion is tried on a backup holding links, on a backup
 * folder that is itself a link, and on a plain backup. Each deletion must remove only what lies
 * inside the backup.
 */
#include "backup/PreviousBackup.h"
#include "backup/BackupTarget.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv::test {
namespace {

// Ten names as a previous backup's manifest lists them. Only three of them lead to summary lines,
// and appending keeps categories 1 and 9 ticked.
const QStringList kOldManifest = {
    QStringLiteral("CColors.ovrbu"), QStringLiteral("CCF.ovrbu"),     QStringLiteral("CCRM.ovrbu"),
    QStringLiteral("CCRMs.ovrbu"),   QStringLiteral("CCur.ovrbu"),    QStringLiteral("QLNFts.ovrbu"),
    QStringLiteral("Pboard.ovrbu"),  QStringLiteral("fontlst.ovfts"), QStringLiteral("PICTURES"),
    QStringLiteral("140"),
};

TEST(PreviousBackupManifest, TheSummaryNamesWhatThePreviousBackupHolds)
{
    // Each line of the summary is preceded by CRLF, and the whole summary ends with one more CRLF.
    EXPECT_EQ(previousBackupSummary(kOldManifest),
              QStringLiteral("\r\n(Registry Backup)\r\n(Fonts List)\r\n(Pictures Folder)\r\n"));
    const QString text = previousBackupPromptText(QStringLiteral("/media/usb/"), QStringLiteral("\r\n(Fonts List)"));
    // The backup folder name follows the given path directly, which already ends in a slash. The
    // runs of spaces must match exactly.
    EXPECT_TRUE(text.startsWith(QLatin1String("You have a previous backup already in  /media/usb/OrvantaBackUp"
                                              "        Do you want to append to it?")));
    // The summary sits between the spaces after "appended." and the next sentence, with nothing
    // between it and that sentence.
    EXPECT_TRUE(text.contains(QLatin1String("appended.        \r\n(Fonts List)All files containing")));
}

TEST(PreviousBackupManifest, AppendingUnticksWhatThePreviousBackupLacks)
{
    BackupChoices choices;
    choices.medium = kHardDisk;
    // Everything starts ticked, so only unticking can change the outcome. The check loop starts at
    // 1, so slot 0 is never checked.
    choices.ticked.fill(true);
    keepOnlyPreviousCategories(choices, kOldManifest);
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        EXPECT_EQ(choices.ticked[size_t(i)], i == 1 || i == 9) << i;
}

class PreviousBackupRemoval : public PlatformFixture {};

TEST_F(PreviousBackupRemoval, LinksInsideTheBackupGoWithoutWhatTheyPointTo)
{
    const QString target = tempPath(QStringLiteral("disk/"));
    const QString backup = backupFolderIn(target);
    const QString outsideFile = writeFile(tempPath(QStringLiteral("home/keep.ovp")), "mine");
    const QString outsideFolder = QFileInfo(outsideFile).path();
    writeFile(backup + QLatin1String("OrvantaBup.ovrbf"), "\"CColors.ovrbu\"\r\n");
    writeFile(backup + QLatin1String("Pictures/a.ovp"), "a");
    writeFile(backup + QLatin1String("Palettes/own/inner.ovcp"), "kept");
    ASSERT_TRUE(QFile::link(outsideFolder, backup + QLatin1String("Templates")));
    ASSERT_TRUE(QFile::link(outsideFile, backup + QLatin1String("Pictures/b.ovp")));
    // Three links: one named like a backup folder, one to a file inside a real backup folder, and
    // one under a name the backup never uses.
    ASSERT_TRUE(QFile::link(outsideFolder, backup + QLatin1String("linked")));

    QStringList removed;
    int cleared = 0;
    // The first callback collects the names of removed files. The second counts calls of the other
    // callback.
    DeletePreviousBackup(target, {[&](const QString &name) { removed << name; }, [&] { ++cleared; }});

    EXPECT_TRUE(QFile::exists(outsideFile));
    EXPECT_FALSE(QFileInfo(backup + QLatin1String("Templates")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(backup + QLatin1String("Pictures")));
    EXPECT_FALSE(QFileInfo::exists(backup + QLatin1String("OrvantaBup.ovrbf")));
    EXPECT_FALSE(QFileInfo(backup + QLatin1String("linked")).isSymLink());
    // A folder the backup never makes keeps its content, and with it the backup folder stays.
    EXPECT_TRUE(QFile::exists(backup + QLatin1String("Palettes/own/inner.ovcp")));
    // The name passed to the callback is the bare file name, not its path.
    EXPECT_TRUE(removed.contains(QLatin1String("b.ovp")));
    EXPECT_GE(cleared, 3);
}

TEST_F(PreviousBackupRemoval, ABackupFolderThatIsALinkLosesOnlyTheLink)
{
    const QString target = tempPath(QStringLiteral("disk/"));
    QDir().mkpath(target);
    const QString outsideFile = writeFile(tempPath(QStringLiteral("home/Pictures/keep.ovp")), "mine");
    const QString home = tempPath(QStringLiteral("home"));
    // The linked folder holds a Pictures folder, so following the link would reach a name the
    // backup uses.
    ASSERT_TRUE(QFile::link(home, target + QLatin1String(kBackupFolderName)));

    DeletePreviousBackup(target);

    EXPECT_TRUE(QFile::exists(outsideFile));
    EXPECT_FALSE(QFileInfo(target + QLatin1String(kBackupFolderName)).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(target + QLatin1String(kBackupFolderName)));
}

TEST_F(PreviousBackupRemoval, AWholeBackupIsRemoved)
{
    // No trailing slash here; backupFolderIn still yields a folder inside target.
    const QString target = tempPath(QStringLiteral("disk"));
    const QString backup = backupFolderIn(target);
    writeFile(backup + QLatin1String("CColors.ovrbu"), "\"\"\r\n");
    writeFile(backup + QLatin1String("Iconlsts/a.ovilst"), "a");
    // A hidden file must not keep its folder, or the backup folder, from going.
    writeFile(backup + QLatin1String("Anicon/.hidden"), "a");
    DeletePreviousBackup(target);
    EXPECT_FALSE(QFileInfo::exists(backup));
    // Only the backup folder goes; the chosen folder itself stays.
    EXPECT_TRUE(QFileInfo(target).isDir());
}

TEST(BackupTargetPath, TheBackupFolderStandsDirectlyInTheChosenFolder)
{
    EXPECT_EQ(backupFolderIn(QStringLiteral("/media/usb/")), QLatin1String("/media/usb/OrvantaBackUp/"));
    // A separator is added when the chosen path lacks a trailing slash.
    EXPECT_EQ(backupManifestIn(QStringLiteral("/media/usb/b")),
              QLatin1String("/media/usb/b/OrvantaBackUp/OrvantaBup.ovrbf"));
}

} // namespace
} // namespace orv::test
