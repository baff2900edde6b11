/*
 * Binds the File menu's project and template items to the main window's ProjectCommands. Some
 * calls go through its opening or saving parts and some go to it directly. Export is the
 * exception: it goes to a free function that takes the whole window.
 */
#include "shell/ui/ProjectMenuCommands.h"

#include "projects/ui/DesignExportCommand.h"
#include "projects/ui/ProjectCommands.h"
#include "shell/ui/frmQuillon.h"

namespace orv {

void bindProjectMenuCommands(frmQuillon &w)
{
    // The lambdas hold this reference, so the window's projects object must outlive the bindings.
    ProjectCommands &p = *w.projects;
    w.commands.bind(w.mnuOpen, [&p] { p.opening.mnuOpen_Click(); });
    w.commands.bind(w.mnuSave, [&p] { p.saving.mnuSave_Click(); });
    w.commands.bind(w.mnuSaveAs, [&p] { p.saving.mnuSaveAs_Click(); });
    w.commands.bind(w.mnuFile3, [&p] { p.mnuFile3_Click(); });
    w.commands.bind(w.mnuOldProj, [&p] { p.mnuOldProj_Click(); });
    w.commands.bind(w.mnuImport, [&p] { p.mnuImport_Click(); });
    w.commands.bind(w.mnuExprt, [&w] { mnuExprt_Click(w); });
    // Only templates 0, 2, 3 and 4 are bound, and each handler passes its own index on.
    for (int index : {0, 2, 3, 4})
        w.commands.bind(w.mnuTemplates[size_t(index)], [&p, index] { p.mnuTemplates_Click(index); });
}

} // namespace orv
