#include "shell/ui/ProgramNeighbours.h"

#include "common/ui/NotAvailable.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "printing/InsertSetPrint.h"
#include "printing/ui/DesignPrintHost.h"
#include "printing/ui/frmpreview.h"
#include "shell/ui/frmTip.h"
#include "shell/ui/regFiletypesPrompt.h"

namespace orv {

void ProgramNeighbours::OpenProjectOrTemplate(const QString &, bool asTemplate)
{
    showNotAvailable(asTemplate ? QStringLiteral("Opening templates") : QStringLiteral("Opening case projects"));
}

int ProgramNeighbours::showSaveOpt()
{
    // Saving does not exist yet, so the only safe choices are to leave the
    // changes or to stay.
    const MsgBoxResult answer = platform::dialogs().msgBox(
        QStringLiteral("The design has changed, and saving is not available yet.\nExit without saving?"),
        vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Orvanta"));
    return answer == vbYes ? DontSave : Cancel;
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
