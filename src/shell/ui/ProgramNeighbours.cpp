/*
 * Implements the main window's neighbours by passing each request on to the project commands, the
 * printing code or a window it shows. The design-based calls do nothing, or report false, until
 * setDesign has given them a design. The project calls use projects_ without a check, so attach
 * must run before any of them.
 */
#include "shell/ui/ProgramNeighbours.h"

#include "platform/ui/Forms.h"
#include "printing/InsertSetPrint.h"
#include "printing/ui/DesignPrintHost.h"
#include "printing/ui/frmpreview.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/frmAsofileform.h"
#include "shell/ui/frmTip.h"
#include "shell/ui/regFiletypesPrompt.h"

namespace orv {

bool ProgramNeighbours::OpenProjectOrTemplate(const QString &path, bool asTemplate)
{
    // projects_ is not checked for null here, so attach must already have run.
    return projects_->opening.OpenProjectOrTemplate(path, asTemplate);
}

int ProgramNeighbours::showSaveOpt()
{
    return projects_->showSaveOpt();
}

void ProgramNeighbours::showPictureViewer(const QString &path)
{
    // The viewer runs modally and is unloaded through Forms once the modal run returns.
    auto *viewer = new frmAsofileform(path);
    Forms::instance().showModal(viewer);
    Forms::instance().unload(viewer);
}

bool ProgramNeighbours::asPrtunld()
{
    // With no design yet there is nothing to unload from; this reports false.
    if (!design_)
        return false;
    DesignPrintHost host(*design_);
    return orv::asPrtunld(host);
}

void ProgramNeighbours::showPrintPreview(int whPreview)
{
    if (!design_)
        return;
    DesignPrintHost host(*design_);
    frmpreview::showModalPreview(host, whPreview);
}

void ProgramNeighbours::RegisterAtStartup()
{
    orv::RegisterAtStartup();
}

void ProgramNeighbours::showTipOfTheDay()
{
    frmTip::showTips();
}

} // namespace orv
