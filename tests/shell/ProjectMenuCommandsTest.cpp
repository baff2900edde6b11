/*
 * Checks that the main window, built with the program's own ProgramNeighbours, routes the command
 * line, the File menu, the Edit and Tools menus and the reserved Tools items into the project
 * commands and the save prompt. The fixture resets the shared project state, undo history and
 * settings before each test. start() then builds the window, attaches the neighbours to its
 * projects and calls Load. Each test queues its dialog answers before the action that asks for
 * them, and they are used in the order queued.
 */
#include "designer/EndLabelFormat.h"
#include "designer/UndoStore.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "projects/ProjectState.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/frmSaveOpt.h"
#include "shell/ui/MenuStates.h"
#include "shell/ui/ProgramNeighbours.h"
#include "shell/ui/ReservedMenuItems.h"
#include "shell/ui/ToolsMenuView.h"
#include "shell/ui/frmQuillon.h"
#include "support/PlatformFixture.h"
#include "support/RecordingPrinter.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace orv::test {
namespace {

// The main window with the program's own neighbours: the File menu and the
// command line reach the real project commands and the real save prompt.
class ProjectMenuCommandsTest : public PlatformFixture {
  protected:
    // The project state, undo store and settings outlive a single test, so they are reset here;
    // sTips is set to "0" so Load brings up no tip of the day, and CaseProjects exists for the
    // Save As tests to write into.
    ProjectMenuCommandsTest()
    {
        projectState() = ProjectState{};
        undoStore().ClearUndoHistory();
        settings().save("CColors", "sTips", "0");
        QDir().mkpath(programPath("CaseProjects"));
    }
    // The undo history is cleared again on the way out, so the next test does not inherit edits
    // made in this one.
    ~ProjectMenuCommandsTest() override { undoStore().ClearUndoHistory(); }

    // The neighbours are attached to the window's projects before Load, because Load is where a
    // project named on the command line is opened (see the first test); each call replaces the
    // previous window.
    frmQuillon &start(const QStringList &arguments = {})
    {
        window = std::make_unique<frmQuillon>(CommandLine::parse(arguments), neighbours);
        neighbours.attach(window->projects.get());
        window->Load();
        return *window;
    }

    // Writes a minimal project into a folder whose name has a blank; its crums1 value is the title
    // that txt[0] shows once the project is open.
    QString rockProject() { return writeFile(tempPath("My Discs/rock.QLN"), "[QLN_FILE]\r\ncrums1=\"Rock\"\r\n"); }

    ProgramNeighbours neighbours;
    std::unique_ptr<frmQuillon> window;
};

// The path, blank included, arrives as one argument and opens as one project, which is clean
// (DirtyFlag false) straight after loading.
TEST_F(ProjectMenuCommandsTest, APathWithBlanksOnTheCommandLineOpensThatProject)
{
    const QString path = rockProject();
    frmQuillon &w = start({path});
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral("Rock"));
    EXPECT_EQ(projectState().open.PathPrj_sav, path);
    EXPECT_FALSE(w.DirtyFlag);
}

TEST_F(ProjectMenuCommandsTest, ExitAfterACancelledSaveAsKeepsTheProgramAndTheDesign)
{
    frmQuillon &w = start();
    w.endLabels->setTitle("Unsaved");
    w.DirtyFlag = true;
    // The save prompt is answered with Save As and the file dialog that follows is cancelled, so
    // Unload must return false and leave the window, its title and its dirty flag as they were.
    onModal([](QWidget *prompt) { static_cast<frmSaveOpt *>(prompt)->cmdSaveAs->click(); });
    dialogs().queue(Answer::cancel());

    EXPECT_FALSE(w.Unload());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.DirtyFlag);
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral("Unsaved"));
}

TEST_F(ProjectMenuCommandsTest, TheFileMenuRunsTheProjectCommands)
{
    frmQuillon &w = start();
    const QString path = programPath("CaseProjects/Disc.QLN");
    dialogs().queue(Answer::text(path));
    w.mnuSaveAs->trigger();
    EXPECT_TRUE(QFile::exists(path));

    // Save starts disabled even for a saved project; it is only enabled when the Edit menu is
    // opened.
    EXPECT_FALSE(w.mnuSave->isEnabled());
    mnuEdit_Click(w); // opening the Edit menu offers Save for the saved project
    EXPECT_TRUE(w.mnuSave->isEnabled());

    // New resets the title to "QLN" and forgets the saved path; reopening the saved file then
    // shows a different title and the path again.
    w.mnuFile3->trigger();
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral("QLN"));
    EXPECT_EQ(projectState().open.PathPrj_sav, QString());

    dialogs().queue(Answer::text(path));
    w.mnuOpen->trigger();
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral(" Master CD "));
    EXPECT_EQ(projectState().open.PathPrj_sav, path);
}

TEST_F(ProjectMenuCommandsTest, OpeningToolsWithASaveItemOffersSaveForTheSavedProject)
{
    // Fills every Tools menu key from 0 to 51, with key 30 holding Save, so the menu has exactly
    // one Save item to be enabled.
    settings().save("CCRMs", "0", "1Reserved");
    for (int i = 1; i < 52; ++i)
        settings().save("CCRMs", QString::number(i), i == 30 ? "1Save" : "0-");
    frmQuillon &w = start();
    ASSERT_EQ(w.mnuViewOP0[30]->text(), QStringLiteral("Save"));
    dialogs().queue(Answer::text(programPath("CaseProjects/Disc.QLN")));
    w.mnuSaveAs->trigger();
    ASSERT_FALSE(w.mnuSave->isEnabled());

    // Popping the Tools menu up and closing it is what refreshes the enabled state of Save, as
    // opening Edit does in the previous test.
    w.toolsView->popup(QPoint(0, 0));
    w.toolsView->close();

    EXPECT_TRUE(w.mnuSave->isEnabled());
    EXPECT_TRUE(w.mnuViewOP0[30]->isEnabled());
}

TEST_F(ProjectMenuCommandsTest, ReservedToolsItemsRunTheProjectCommands)
{
    frmQuillon &w = start();
    RunReservedMenuItem(w, QStringLiteral("New Case Project"));
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral("QLN"));

    dialogs().queue(Answer::text(programPath("Templates/Tools.OVT")));
    QDir().mkpath(programPath("Templates"));
    RunReservedMenuItem(w, QStringLiteral("{ Save As Template file }"));
    EXPECT_TRUE(QFile::exists(programPath("Templates/Tools.OVT")));

    dialogs().queue(Answer::text(programPath("Templates/Tools.OVT")));
    // The title is changed before the template is opened, so reading "QLN" afterwards shows that
    // the template's saved title replaced it.
    w.endLabels->setTitle("changed");
    RunReservedMenuItem(w, QStringLiteral("{ Open Template file }"));
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral("QLN"));
}

TEST_F(ProjectMenuCommandsTest, MissingPicturesAreEmptiedAndTheSpinesPrintInTheStripColour)
{
    const QString path = writeFile(tempPath("My Discs/red.QLN"), "[QLN_FILE]\r\ncrums1=\"Red\"\r\ncrums16=255\r\n"
                                                                 "crums18=gone top.bmp\r\ncrums20=gone end.bmp\r\n");
    // The top picture's file is missed once, the end label's once for each strip.
    dialogs().queue({Answer::enter(), Answer::enter(), Answer::enter()});
    frmQuillon &w = start({path});
    EXPECT_TRUE(w.picTpictureB->canvas().picture().isNull());
    EXPECT_TRUE(w.pic[4]->canvas().picture().isNull());
    EXPECT_TRUE(w.pic[5]->canvas().picture().isNull());

    PrinterDevice coarse = RecordingPrintBackEnd::standardDevice();
    // coarse.dpi sets the scale used below: the paper image is the job's paper size divided by 15,
    // one pixel for each device pixel.
    coarse.dpi = 96; // 15 twips a device pixel
    usePrinter(coarse);
    dialogs().queue(Answer::enter());
    w.mnuPrinter[1]->trigger();
    ASSERT_EQ(printBackEnd().jobs.size(), 1);
    const PrintJob &job = printBackEnd().jobs[0];
    // The spine points are given in twips and divided by 15 with rounding: (5100, 1375) becomes
    // (340, 92) and (5100, 9565) becomes (340, 638); both must be the project's red strip colour.
    ImageSurface paper(QSize(int(job.paper.width() / 15), int(job.paper.height() / 15)));
    job.pages[0].drawOn(paper);
    // Both spines of the bottom panel at its default corner (100, 1200), clear of the title.
    for (const QPoint twips : {QPoint(5100, 1375), QPoint(5100, 9565)})
        EXPECT_EQ(QColor(paper.image().pixel(twips / 15)), QColor(Qt::red)) << twips.y();
}

} // namespace
} // namespace orv::test
