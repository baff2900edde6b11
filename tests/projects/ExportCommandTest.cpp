/*
 * Drives the Export menu command, mnuExprt_Click, through queued dialog answers, and checks both
 * what it asks and what it writes. The fixture sets up design controls and an open project with
 * known paths, counters and a dirty flag. Each test queues a save-as answer, plus a key press for
 * any message box that follows, then runs the command. It then inspects the recorded prompts, the
 * Export folder, the archive's entries, and whether the open project's state is unchanged. The
 * chosen filter index picks the export kind: 1 a plain project, 3 a case archive, 4 a template
 * archive.
 */
#include "designer/ui/DesignControls.h"
#include "platform/ProfileFile.h"
#include "platform/ui/PictureBox.h"
#include "projects/ArchiveEntries.h"
#include "projects/ProjectSettingsKeys.h"
#include "projects/ProjectState.h"
#include "projects/ui/DesignExportCommand.h"
#include "support/PlatformFixture.h"
#include "support/WorkingFolder.h"

#include <QDir>
#include <QFileInfo>

namespace orv::test {
namespace {

// The warning text that both zipped kinds put in crums0.
const char *const kExportProjectWarning = "If you modify or edit this file your Computer could Crash, These are "
                                          "settings for case projects. Warning - DO NOT MODIFY";

class ExportCommandTest : public PlatformFixture {
  protected:
    // The state set here is what expectDesignStateKept checks, so an export that touched the open
    // project's paths, cleared the dirty flag or changed either counter would fail.
    ExportCommandTest()
    {
        createDesignControls(c, &client);
        QDir().mkpath(exportFolder());
        projectState() = ProjectState{};
        OpenProject &open = projectState().open;
        open.PathPrj_sav = programPath("CaseProjects/Disc.QLN");
        open.Toppic_sav = programPath("CaseProjects/CasT_Disc.ovp");
        open.Botpic_sav = programPath("CaseProjects/CasB_Disc.ovp");
        open.Labpic_sav = programPath("CaseProjects/CasE_Disc.ovp");
        projectkeys::writeText(projectkeys::oRLock, "4");
        projectkeys::writeText(projectkeys::oRLockT, "2");
        c.DirtyFlag = true;
    }

    QString exportFolder() const { return programPath("Export"); }
    QStringList exportFiles() const { return QDir(exportFolder()).entryList(QDir::Files, QDir::Name); }

    // What an export must never touch.
    void expectDesignStateKept()
    {
        EXPECT_TRUE(c.DirtyFlag);
        EXPECT_EQ(projectState().open.PathPrj_sav, programPath("CaseProjects/Disc.QLN"));
        EXPECT_EQ(projectState().open.Labpic_sav, programPath("CaseProjects/CasE_Disc.ovp"));
        EXPECT_EQ(projectkeys::readText(projectkeys::oRLock), "4");
        EXPECT_EQ(projectkeys::readText(projectkeys::oRLockT), "2");
    }

    QWidget client;
    DesignControls c;
};

TEST_F(ExportCommandTest, TheFilterPickedChoosesTheZippedKind)
{
    // filter is the one-based index in the dialog's filter list: 3 is Case Zipped and 4 is
    // Template Zipped.
    const struct {
        QString chosen;
        int filter;
        QString archive;
        QStringList entries;
        QString design;
        QString section;
    } cases[] = {
        {"Pack",
         3,
         "Pack.CTZ",
         {"CasB_Pack.ovp", "CasE_Pack.ovp", "CasT_Pack.ovp", "Pack.QLN"},
         "Pack.QLN",
         "QLN_FILE"},
        {"Pack.ctz",
         4,
         "Pack.ctz",
         {"Pack.OVT", "TplB_Pack.ovptmp", "TplE_Pack.ovptmp", "TplT_Pack.ovptmp"},
         "Pack.OVT",
         "ORVANTA_TEMPLATE_FILE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive.toStdString());
        QDir(exportFolder()).removeRecursively();
        QDir().mkpath(exportFolder());
        dialogs().clear();
        dialogs().queue(Answer::saveAs(exportFolder() + "/" + c.chosen, c.filter));

        // this->c names the fixture's controls, because the loop's c hides the member.
        mnuExprt_Click(this->c);

        ASSERT_EQ(dialogs().prompts().size(), 1);
        const FileDialogRequest &asked = dialogs().last().file;
        EXPECT_EQ(asked.title, "Save As Export Project File");
        EXPECT_EQ(asked.filter, "QLN Label (*.QLN)|*.QLN|Orvanta Template file (*.OVT)|*.OVT|Case Zipped "
                                "(*.CTZ)|*.CTZ|Template Zipped (*.CTZ)|*.CTZ|");
        // In these cases the dialog opens on the plain QLN filter with Ex_Proj as the name,
        // whichever kind is picked afterwards.
        EXPECT_EQ(asked.filterIndex, 1);
        EXPECT_EQ(asked.fileName, "Ex_Proj");
        EXPECT_EQ(asked.initialDir, exportFolder());
        EXPECT_EQ(asked.defaultExt, "QLN");
        EXPECT_EQ(exportFiles(), QStringList{c.archive});
        const QMap<QString, QByteArray> entries = archiveEntries(exportFolder() + "/" + c.archive);
        ASSERT_EQ(entries.keys(), c.entries);
        const ProfileFile design(entries.value(c.design));
        EXPECT_EQ(design.read(c.section, "crums0", ""), kExportProjectWarning);
        EXPECT_EQ(design.read(c.section, "crums18", ""), exportFolder() + "/" + c.entries.filter("T_Pack").first());
        expectDesignStateKept();
    }
}

TEST_F(ExportCommandTest, APlainProjectElsewhereLeavesItsPicturesInExport)
{
    QDir().mkpath(tempPath("elsewhere"));
    // With exName set, the dialog proposes Disc instead of Ex_Proj.
    projectkeys::writeText(projectkeys::exName, "Disc");
    // The chosen name lacks an extension; the plain filter turns the design into Disc.QLN.
    dialogs().queue(Answer::saveAs(tempPath("elsewhere/Disc"), 1));

    mnuExprt_Click(c);

    EXPECT_EQ(dialogs().last().file.fileName, "Disc");
    EXPECT_EQ(QDir(tempPath("elsewhere")).entryList(QDir::Files), QStringList{"Disc.QLN"});
    EXPECT_EQ(exportFiles(), QStringList({"CasB_Disc.ovp", "CasE_Disc.ovp", "CasT_Disc.ovp"}));
    const ProfileFile design(*ProfileFile::readFileBytes(tempPath("elsewhere/Disc.QLN")));
    // crums19 names the CasB picture, which stays in Export although the design went elsewhere.
    EXPECT_EQ(design.read("QLN_FILE", "crums19", ""), exportFolder() + "/CasB_Disc.ovp");
    EXPECT_EQ(dialogs().prompts().size(), 1);
    expectDesignStateKept();
}

TEST_F(ExportCommandTest, AFolderThatCannotBeWrittenShowsTheFailureAndLeavesNothing)
{
    // A plain file where the folder should be cannot be written into, not even by the administrator.
    const QString blocked = writeFile(tempPath("blocked"), "x");
    // Each kind reports through its own box: the zipped one is titled ! with an exclamation,
    // system-modal style, and the plain one is titled Orvanta with only an OK button.
    const struct {
        int filter;
        QString title;
        QString textStart;
        int style;
    } cases[] = {
        {3, "!", "Encountered ZIPPING file\nERROR: ", vbExclamation + vbSystemModal},
        {1, "Orvanta", "Error: ", vbOKOnly},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        dialogs().clear();
        // The second answer dismisses the error box, so exactly two prompts are recorded.
        dialogs().queue({Answer::saveAs(blocked + "/Pack", c.filter), Answer::enter()});

        mnuExprt_Click(this->c);

        ASSERT_EQ(dialogs().prompts().size(), 2);
        EXPECT_EQ(dialogs().last().title, c.title);
        EXPECT_EQ(dialogs().last().style, c.style);
        EXPECT_TRUE(dialogs().last().text.startsWith(c.textStart)) << dialogs().last().text.toStdString();
        EXPECT_TRUE(exportFiles().isEmpty());
        // The blocking file is still a plain file; the failed export neither removed nor replaced
        // it.
        EXPECT_TRUE(QFileInfo(blocked).isFile());
    }
}

// A choice without a file name is no hidden ".QLN" in the working folder,
// nor pictures "CasB_.ovp" in Export: the export writes nothing and says so
// in one box.
TEST_F(ExportCommandTest, AChoiceWithoutAFileNameWritesNothingAndIsToldOnce)
{
    const QString working = tempPath("working");
    // Working from a fresh, empty folder makes any relative write caused by the empty name show up
    // in the check below.
    const WorkingFolder inWorking(working);
    const struct {
        int filter;
        const char *text;
    } cases[] = {
        {1, "Error: 52\r\nBad file name or number\r\nNo file name was given."},
        {3, "Encountered ZIPPING file\nERROR: 52(101)\nBad file name or number\n"
            "No file name was given.\nNo archive was written."},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.filter);
        dialogs().clear();
        dialogs().queue({Answer::saveAs(QString(), k.filter), Answer::enter()});

        mnuExprt_Click(c);

        ASSERT_EQ(dialogs().prompts().size(), 2);
        EXPECT_EQ(dialogs().last().text.toStdString(), k.text);
        for (const QString &where : {working, exportFolder()})
            EXPECT_EQ(
                QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", ").toStdString(),
                "")
                << where.toStdString();
        expectDesignStateKept();
    }
}

TEST_F(ExportCommandTest, ACancelledDialogWritesNothing)
{
    // Cancelling ends the command after the one dialog, with no message box.
    dialogs().queue(Answer::cancel());

    mnuExprt_Click(c);

    EXPECT_EQ(dialogs().prompts().size(), 1);
    EXPECT_TRUE(exportFiles().isEmpty());
}

} // namespace
} // namespace orv::test
