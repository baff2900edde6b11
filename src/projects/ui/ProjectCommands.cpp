/*
 * Carries out the File-menu commands for case projects and templates, building on a ProjectSaving
 * and a ProjectOpening that share the controls and the Save action. Opening is given
 * saveChangesFirst as its callback, so every open asks about unsaved changes through the same
 * save-options prompt. That prompt's two actions rewrite the open project or run Save As.
 */
#include "projects/ui/ProjectCommands.h"

#include "common/ErrorBoxStep.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelView.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/VbRuntime.h"
#include "projects/ProjectState.h"
#include "projects/SiblingPrograms.h"
#include "projects/ui/DesignerRecord.h"
#include "projects/ui/frmCaseProjects.h"
#include "projects/ui/frmSaveOpt.h"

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
    // An unchanged design needs no prompt, and the caller may go on.
    if (!controls_.DirtyFlag)
        return true;
    // The prompt's answer, together with the changed flag, decides whether the caller goes on.
    return goOnAfterSavePrompt(showSaveOpt(), controls_.DirtyFlag);
}

void ProjectCommands::mnuFile3_Click()
{
    if (!saveChangesFirst())
        return;
    // Runs only once the prompt has allowed it. The controls are reset, the open project is
    // forgotten and the first text box is focused with its text selected. Then the undo history
    // and the changed flag are cleared.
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
    // The browser's mode is set in the shared project state before it is shown, because the
    // browser reads it from there.
    projectState().bTemplateView = false;
    frmCaseProjects::showBrowser(controls_, opening, window_);
}

void ProjectCommands::ViewTemplates()
{
    CloseLabelStylePanel(controls_);
    projectState().bTemplateView = true;
    frmCaseProjects::showBrowser(controls_, opening, window_);
}

void ProjectCommands::RunQuirelistTool()
{
    // Keeps trying while starting Quirelist fails and the user picks Retry in the error box; a
    // successful start or any other answer ends the loop.
    for (;;) {
        const int error = startSiblingProgram(QStringLiteral("Quirelist.exe"));
        if (error == 0)
            return;
        if (askErrorBox(error, vb::errorText(error)) != vbRetry)
            return;
    }
}

void ProjectCommands::mnuImport_Click()
{
    startProjectImporter();
}

void ProjectCommands::mnuTemplates_Click(int index)
{
    // Index 1, and any index not listed, does nothing.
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
