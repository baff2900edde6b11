#include "designer/EndLabelFormat.h"
#include "designer/UndoStore.h"
#include "platform/Settings.h"
#include "projects/ProjectState.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/frmSaveOpt.h"
#include "shell/ui/MenuStates.h"
#include "shell/ui/ProgramNeighbours.h"
#include "shell/ui/ReservedMenuItems.h"
#include "shell/ui/ToolsMenuView.h"
#include "shell/ui/frmQuillon.h"
#include "support/PlatformFixture.h"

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
    ProjectMenuCommandsTest()
    {
        projectState() = ProjectState{};
        undoStore().ClearUndoHistory();
        settings().save("CColors", "sTips", "0");
        QDir().mkpath(programPath("CaseProjects"));
    }
    ~ProjectMenuCommandsTest() override { undoStore().ClearUndoHistory(); }

    frmQuillon &start(const QStringList &arguments = {})
    {
        window = std::make_unique<frmQuillon>(CommandLine::parse(arguments), neighbours);
        neighbours.attach(window->projects.get());
        window->Load();
        return *window;
    }

    QString rockProject() { return writeFile(tempPath("My Discs/rock.QLN"), "[QLN_FILE]\r\ncrums1=\"Rock\"\r\n"); }

    ProgramNeighbours neighbours;
    std::unique_ptr<frmQuillon> window;
};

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

    EXPECT_FALSE(w.mnuSave->isEnabled());
    mnuEdit_Click(w); // opening the Edit menu offers Save for the saved project
    EXPECT_TRUE(w.mnuSave->isEnabled());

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
    settings().save("CCRMs", "0", "1Reserved");
    for (int i = 1; i < 52; ++i)
        settings().save("CCRMs", QString::number(i), i == 30 ? "1Save" : "0-");
    frmQuillon &w = start();
    ASSERT_EQ(w.mnuViewOP0[30]->text(), QStringLiteral("Save"));
    dialogs().queue(Answer::text(programPath("CaseProjects/Disc.QLN")));
    w.mnuSaveAs->trigger();
    ASSERT_FALSE(w.mnuSave->isEnabled());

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
    w.endLabels->setTitle("changed");
    RunReservedMenuItem(w, QStringLiteral("{ Open Template file }"));
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral("QLN"));
}

} // namespace
} // namespace orv::test
