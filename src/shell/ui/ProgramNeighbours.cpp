#include "shell/ui/ProgramNeighbours.h"

#include "common/ui/NotAvailable.h"
#include "printing/InsertSetPrint.h"
#include "printing/ui/DesignPrintHost.h"
#include "printing/ui/frmpreview.h"
#include "projects/ui/ProjectCommands.h"
#include "shell/ui/frmTip.h"
#include "shell/ui/regFiletypesPrompt.h"

namespace orv {

bool ProgramNeighbours::OpenProjectOrTemplate(const QString &path, bool asTemplate)
{
    return projects_->opening.OpenProjectOrTemplate(path, asTemplate);
}

int ProgramNeighbours::showSaveOpt()
{
    return projects_->showSaveOpt();
}

void ProgramNeighbours::showPictureViewer(const QString &)
{
    showNotAvailable(QStringLiteral("The picture viewer"));
}

void ProgramNeighbours::asPrtunld()
{
    if (!design_)
        return;
    DesignPrintHost host(*design_);
    orv::asPrtunld(host);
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
