#include "projects/ui/ProjectCommands.h"

#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelView.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"
#include "projects/ProjectState.h"
#include "projects/ui/DesignerRecord.h"
#include "projects/ui/frmCaseProjects.h"
#include "projects/ui/frmSaveOpt.h"

#include <QFileInfo>
#include <QLineEdit>

namespace orv {

ProjectCommands::ProjectCommands(DesignControls &controls, QAction *mnuSave, QWidget *window)
    : saving(controls, mnuSave), opening(controls, mnuSave, [this] { return saveChangesFirst(); }), controls_(controls),
      window_(window)
{
}

int ProjectCommands::showSaveOpt()
{
    return frmSaveOpt::ask({[this] { return saving.rewriteOpenProject(); }, [this] { saving.mnuSaveAs_Click(); }},
                           window_);
}

bool ProjectCommands::saveChangesFirst()
{
    if (!controls_.DirtyFlag)
        return true;
    return goOnAfterSavePrompt(showSaveOpt(), controls_.DirtyFlag);
}

void ProjectCommands::mnuFile3_Click()
{
    if (!saveChangesFirst())
        return;
    resetToNewDesign(controls_);
    projectState().open.clear();
    controls_.txt[0]->setFocus();
    controls_.txt[0]->selectAll();
    undoStore().ClearUndoHistory();
    controls_.DirtyFlag = false;
}

void ProjectCommands::mnuOldProj_Click()
{
    CloseLabelStylePanel(controls_);
    projectState().bTemplateView = false;
    frmCaseProjects::showBrowser(controls_, opening, window_);
}

void ProjectCommands::ViewTemplates()
{
    CloseLabelStylePanel(controls_);
    projectState().bTemplateView = true;
    frmCaseProjects::showBrowser(controls_, opening, window_);
}

namespace {

// Starts a sibling program of the program folder; the runtime's error number when it did not start.
int startSiblingProgram(const QString &name)
{
    const QString program = platform::programFolder().path(name);
    if (!QFileInfo(program).isFile())
        return vb::FileNotFound;
    return platform::shell().startProgram(program, {}) ? 0 : vb::PathFileAccessError;
}

} // namespace

void ProjectCommands::RunQuirelistTool()
{
    for (;;) {
        const int error = startSiblingProgram(QStringLiteral("Quirelist.exe"));
        if (error == 0)
            return;
        const MsgBoxResult answer =
            platform::dialogs().msgBox(QStringLiteral("Error %1: %2").arg(error).arg(vb::errorText(error)),
                                       vbAbortRetryIgnore + vbExclamation, QStringLiteral("Orvanta Error"));
        if (answer != vbRetry)
            return;
    }
}

void ProjectCommands::mnuImport_Click()
{
    const int error = startSiblingProgram(QStringLiteral("VuvedaVI.exe"));
    if (error != 0)
        platform::dialogs().msgBox(QStringLiteral("Unable to run Project Importer\r\nError number %1:  %2")
                                       .arg(error)
                                       .arg(vb::errorText(error)),
                                   vbOKOnly, QStringLiteral("Orvanta"));
}

void ProjectCommands::mnuTemplates_Click(int index)
{
    switch (index) {
    case 0:
        RunQuirelistTool();
        break;
    case 2:
        opening.OpenTemplateDialog();
        break;
    case 3:
        saving.SaveTemplateAs();
        break;
    case 4:
        ViewTemplates();
        break;
    default:
        break;
    }
}

} // namespace orv
