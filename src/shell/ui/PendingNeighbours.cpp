/*
 * Answers the main window's requests for parts the program does not have yet. Each request shows a
 * message box titled "Orvanta" naming what is unavailable.
 */
#include "shell/ui/PendingNeighbours.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"

namespace orv {
namespace {
void notAvailable(const QString &what)
{
    platform::dialogs().msgBox(what + QStringLiteral(" is not available yet."), vbOKOnly + vbInformation,
                               QStringLiteral("Orvanta"));
}
} // namespace

void PendingNeighbours::OpenProjectOrTemplate(const QString &, bool asTemplate)
{
    notAvailable(asTemplate ? QStringLiteral("Opening templates") : QStringLiteral("Opening case projects"));
}

int PendingNeighbours::showSaveOpt()
{
    // Saving does not exist yet, so the only safe choices are to leave the
    // changes or to stay.
    const MsgBoxResult answer = platform::dialogs().msgBox(
        QStringLiteral("The design has changed, and saving is not available yet.\nExit without saving?"),
        vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Orvanta"));
    // Yes leaves without saving. No, or any other answer, gives Cancel so the window stays open.
    // The second button is the default, so pressing Enter keeps the design.
    return answer == vbYes ? DontSave : Cancel;
}

void PendingNeighbours::showPictureViewer(const QString &) { notAvailable(QStringLiteral("The picture viewer")); }

void PendingNeighbours::asPrtunld() { notAvailable(QStringLiteral("Printing")); }

void PendingNeighbours::showPrintPreview(int) { notAvailable(QStringLiteral("The print preview")); }

} // namespace orv
