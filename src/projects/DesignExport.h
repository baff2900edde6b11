#pragma once

#include "platform/AtomicFile.h"

#include <QImage>
#include <QString>
#include <array>

namespace orv {

struct DesignRecord;

// The four kinds of export, in the order of the export dialog's filter.
enum class ExportType : int { Project = 1, Template = 2, ProjectZipped = 3, TemplateZipped = 4 };

// The export dialog's filter.
QString exportDialogFilter();

struct ExportOutcome {
    FileWriteFailure failure; // a failed write, its runtime's number and why; number 0 when none
    QString zipMessage;       // what the zip reported; empty when it worked or did not run
};

// Writes the design as the type asks. A plain export writes the design file
// at the chosen path and its pictures into Export; a zipped one stages the
// four files in a private folder and zips them into the chosen archive, so
// that nothing of them is left loose; a failed zip leaves an earlier archive
// of that name as it was, and its message ends saying nothing new was written.
[[nodiscard]] ExportOutcome exportDesign(ExportType type, const QString &chosen, const DesignRecord &record,
                                         const std::array<QImage, 3> &pictures);

} // namespace orv
