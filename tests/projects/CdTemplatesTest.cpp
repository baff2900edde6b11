/*
 * Tests the CD-template helpers directly against temporary folders used as CD roots: finding the
 * sample folder in any letter case and getting the root back, choosing which CD drive to
 * preselect, mapping an unreadable folder to a runtime error number and its chooser and browser
 * texts, and copying templates with their three pictures into Import before starting the importer.
 * Sound beeps, shell calls and dialog answers recorded by the fixture are the observable results.
 */
#include "projects/CdTemplates.h"
#include "platform/Drives.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFileInfo>

namespace orv::test {
namespace {

class CdTemplatesTest : public PlatformFixture {
  protected:
    CdTemplatesTest() { QDir().mkpath(programPath("Import")); }

    // A CD root (ending in "/") whose sample templates folder is named as given.
    QString cd(const QString &name, const QString &samples = "Samples/Templates")
    {
        const QString root = tempPath(name) + "/";
        QDir().mkpath(root + samples);
        return root;
    }
    QString importPath(const QString &name) const { return programPath("Import/" + name); }
};

TEST_F(CdTemplatesTest, TheSampleFolderIsFoundInAnyLetterCase)
{
    const QString upper = cd("upper", "SAMPLES/TEMPLATES");
    const QString none = cd("none", "Samples/Other");

    // The folder is matched in any case but returned with the casing found on disc; an empty root
    // yields an empty folder.
    EXPECT_EQ(cdTemplatesFolder(upper), upper + "SAMPLES/TEMPLATES");
    EXPECT_EQ(cdTemplatesFolder(cd("mixed", "samples/Templates")), tempPath("mixed") + "/samples/Templates");
    EXPECT_EQ(cdTemplatesFolder(none), "");
    EXPECT_EQ(cdTemplatesFolder(""), "");
    EXPECT_EQ(cdRootOf(upper + "SAMPLES/TEMPLATES"), upper);
}

TEST_F(CdTemplatesTest, TheLastCdDriveHoldingTheSamplesIsPreselected)
{
    const QString first = cd("first");
    const QString empty = cd("empty", "Other");
    const QString second = cd("second");
    const QString stick = cd("stick");
    const Drive cd1{first, DriveType::CdRom}, cd2{empty, DriveType::CdRom}, cd3{second, DriveType::CdRom};
    const Drive removable{stick, DriveType::Removable};

    // Only CD-ROM drives become roots, in input order, and the removable drive is dropped. The
    // preselected index refers to the roots list: first and second both hold the samples, and the
    // later one, index 2, wins.
    const CdDriveChoice both = cdDriveChoice({cd1, removable, cd2, cd3});
    EXPECT_EQ(both.roots, QStringList({first, empty, second}));
    EXPECT_EQ(both.preselected, 2);
    EXPECT_EQ(cdDriveChoice({cd1, cd2}).preselected, 0);
    // When no CD holds the samples, the first CD is still preselected; with no CD at all the index
    // is -1 and the roots are empty.
    EXPECT_EQ(cdDriveChoice({cd2}).preselected, 0);
    EXPECT_EQ(cdDriveChoice({removable}).preselected, -1);
    EXPECT_TRUE(cdDriveChoice({removable}).roots.isEmpty());
}

TEST_F(CdTemplatesTest, AFolderThatCannotBeListedGivesTheRuntimesErrorAndItsText)
{
    const QString root = cd("disc");
    const QString gone = tempPath("gone") + "/";

    // 0 when the sample folder can be listed, 68 when the root itself is gone, 76 when the root
    // exists but the folder is empty or missing.
    EXPECT_EQ(cdFolderError(root, cdTemplatesFolder(root)), 0);
    EXPECT_EQ(cdFolderError(gone, ""), 68);
    EXPECT_EQ(cdFolderError(tempPath(), ""), 76);
    EXPECT_EQ(cdFolderError(root, root + "Samples/Gone"), 76);

    struct TextCase {
        int number;
        QString chooser;
        QString browser;
    };
    // The browser text adds a blank line before each following paragraph of 76 and 71, while 68
    // and 75 read the same in both places.
    const TextCase texts[] = {
        {76, "ERROR: 76\nPath not found\n" + root + "Samples/Templates",
         "ERROR: 76\nPath not found\n\n" + root + "Samples/Templates"},
        {68, "ERROR: 68\nDevice unavailable\nCheck the CD drive for a CD",
         "ERROR: 68\nDevice unavailable\nCheck the CD drive for a CD"},
        {71,
         "ERROR: 71\nDisk not ready\nThe drive door of the specified drive is open.\n"
         "Close the drive door and retry the operation.",
         "ERROR: 71\nDisk not ready\n\nThe drive door of the specified drive is open.\n\n"
         "Close the drive door and retry the operation."},
        {75, "ERROR: 75\nPath/File access error", "ERROR: 75\nPath/File access error"},
    };
    for (const TextCase &t : texts) {
        EXPECT_EQ(cdChooserErrorText(t.number, root), t.chooser);
        EXPECT_EQ(cdBrowserErrorText(t.number, root), t.browser);
    }
}

TEST_F(CdTemplatesTest, ATemplateGoesToImportWithItsPicturesFoundInAnyCaseAndTheImporterStartsOnce)
{
    const QString folder = cdTemplatesFolder(cd("disc"));
    writeFile(folder + "/x.OVT", "[ORVANTA_TEMPLATE_FILE]\r\n");
    // The template's modification time is set so the copy can be checked to keep it.
    const QDateTime pressed(QDate(2001, 5, 4), QTime(12, 0));
    {
        QFile disc(folder + "/x.OVT");
        ASSERT_TRUE(disc.open(QIODevice::ReadWrite));
        ASSERT_TRUE(disc.setFileTime(pressed, QFileDevice::FileModificationTime));
    }
    // The upper-case picture name on the disc must still arrive in Import as TplB_x.ovptmp.
    writeFile(folder + "/TPLB_X.OVPTMP", "bottom");
    writeFile(folder + "/TplT_x.ovptmp", "top");
    writeFile(folder + "/TplE_x.ovptmp", "end");
    const QString importer = writeFile(programPath("VuvedaVI.exe"), "x");
    // An older picture already in Import has to be overwritten by the disc's copy.
    writeFile(importPath("TplT_x.ovptmp"), "older");

    importCdTemplates(folder, {"x.OVT"});

    EXPECT_EQ(QDir(programPath("Import")).entryList(QDir::Files, QDir::Name),
              QStringList({"TplB_x.ovptmp", "TplE_x.ovptmp", "TplT_x.ovptmp", "x.OVT"}));
    QFile top(importPath("TplT_x.ovptmp"));
    ASSERT_TRUE(top.open(QIODevice::ReadOnly));
    EXPECT_EQ(top.readAll(), "top");
    EXPECT_EQ(QFileInfo(importPath("x.OVT")).lastModified(), pressed);
    EXPECT_EQ(sound().beeps(), 0);
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].target, importer);
    EXPECT_EQ(shell().calls()[0].arguments, QStringList{"/ta"});
}

TEST_F(CdTemplatesTest, MissingFilesBeepAndNamesNeverLeaveTheImportFolder)
{
    const QString folder = cdTemplatesFolder(cd("disc"));
    writeFile(folder + "/a.OVT", "a");
    writeFile(folder + "/b.OVT", "b");
    writeFile(programPath("VuvedaVI.exe"), "x");
    writeFile(tempPath("outside/c.OVT"), "outside");

    // Names that climb out of the CD folder are not copied, and ".." is not copied either; the
    // valid names around them still are, and the importer runs once.
    importCdTemplates(folder, {"a.OVT", "../../../outside/c.OVT", "b.OVT", ".."});

    EXPECT_EQ(QDir(programPath("Import")).entryList(QDir::Files, QDir::Name), QStringList({"a.OVT", "b.OVT"}));
    EXPECT_EQ(QDir(tempPath("outside")).entryList(QDir::Files), QStringList{"c.OVT"});
    // Three pictures each for a and b, the template and its pictures for c, and "..".
    EXPECT_EQ(sound().beeps(), 3 + 3 + 4 + 1);
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].arguments, QStringList{"/ta"});
}

TEST_F(CdTemplatesTest, AnImporterThatIsMissingIsReported)
{
    const QString folder = cdTemplatesFolder(cd("disc"));
    dialogs().queue(Answer::enter());

    // Even an empty selection tries to start the importer, so a missing executable is reported
    // through the pre-answered dialog with error 53 and no shell call.
    importCdTemplates(folder, {});

    EXPECT_EQ(dialogs().last().text, "Unable to run Project Importer\r\nError number 53:  File not found");
    EXPECT_TRUE(shell().calls().isEmpty());
}

} // namespace
} // namespace orv::test
