/*
 * Runs the Preps > Export command. It closes the label style panel and asks for a target file
 * through the save dialog, offering the export filters. It then hands a snapshot of the design
 * record and its three pictures to exportDesign, under a start cursor. A failed write is shown
 * with its error number, the runtime's text for it and why the file was not written. Otherwise,
 * any message from zipping is shown as a system-modal warning.
 */
#include "projects/ui/DesignExportCommand.h"

#include "common/CursorHandOver.h"
#include "designer/ui/EndLabelView.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"
#include "projects/DesignExport.h"
#include "projects/DesignRecord.h"
#include "projects/ProjectSettingsKeys.h"
#include "projects/ui/DesignerRecord.h"

#include <algorithm>

namespace orv {

void mnuExprt_Click(DesignControls &controls)
{
    CloseLabelStylePanel(controls);
    FileDialogRequest request;
    request.title = QStringLiteral("Save As Export Project File");
    request.filter = exportDialogFilter();
    request.filterIndex = int(ExportType::Project);
    request.initialDir = platform::programFolder().path(QStringLiteral("Export"));
    request.fileName = projectkeys::readText(projectkeys::exName);
    request.defaultExt = QStringLiteral("QLN");
    request.mustExist = true;
    const std::optional<SaveFileChoice> chosen = platform::dialogs().saveFile(request);
    if (!chosen)
        return;

    SetAppStartCursor();
    // The picked filter index is clamped into the ExportType range, so an index below Project
    // becomes Project and one above TemplateZipped becomes TemplateZipped.
    const auto type =
        ExportType(std::clamp(chosen->filterIndex, int(ExportType::Project), int(ExportType::TemplateZipped)));
    const ExportOutcome outcome =
        exportDesign(type, chosen->path, takeDesignRecord(controls), takeDesignPictures(controls));
    RestoreCursor();
    const FileWriteFailure &failure = outcome.failure;
    // A nonzero failure number takes precedence, so a zip message is shown only when the write
    // itself succeeded.
    if (failure.number != 0)
        platform::dialogs().msgBox(
            withWhyNotWritten(QStringLiteral("Error: %1\r\n%2").arg(failure.number).arg(vb::errorText(failure.number)),
                              chosen->path, failure),
            vbOKOnly, QStringLiteral("Orvanta"));
    else if (!outcome.zipMessage.isEmpty())
        platform::dialogs().msgBox(outcome.zipMessage, vbExclamation + vbSystemModal, QStringLiteral("!"));
}

} // namespace orv
