/*
 * Binds the picture items of the Edit and Pictures menus to the designer's tools through
 * MenuCommands. It also opens the picture search with callbacks that report whether the design has
 * changed and how to save it. The bound lambdas keep references to the window and the tools, so
 * both must outlive the bindings.
 */
#include "shell/ui/PictureMenuCommands.h"

#include "shell/ui/DesignerTools.h"
#include "shell/ui/frmQuillon.h"

#include "designer/PaintTools.h"
#include "icons/ui/frmDvPicQLN.h"
#include "projects/ui/ProjectCommands.h"

namespace orv {

void bindPictureMenuCommands(frmQuillon &w, DesignerTools &tools)
{
    MenuCommands &commands = w.commands;
    for (int i = 0; i < 3; ++i)
        commands.bind(w.mnuCutCopyPaste[size_t(i)], [&tools, i] { tools.pasteBoxes.mnuCutCopyPaste_Click(i); });
    PictureCommands &pictures = tools.pictures;
    commands.bind(w.mnuTopPicture, [&pictures] { pictures.mnuTopPicture_Click(); });
    commands.bind(w.mnuBottomPicture, [&pictures] { pictures.mnuBottomPicture_Click(); });
    commands.bind(w.mnuFile2, [&pictures] { pictures.mnuFile2_Click(); });
    commands.bind(w.mnuFile1, [&pictures] { pictures.mnuFile1_Click(); });
    commands.bind(w.mnuAddTexttopic[2], [&pictures] { pictures.flipBottom(); });
    commands.bind(w.mnuAddTexttopic[3], [&pictures] { pictures.flipTop(); });
    commands.bind(w.mnuAddTexttopic[4], [&pictures] { pictures.rotateTop(); });
    // Filter effects (3) is the filter window's own command.
    commands.bind(w.mnuPictureSearch[0], [&w] {
        showPictureSearch(w, false);
        paintToolState().PopupPending = 0;
    });
    // Items 1 and 2 share one handler told apart by index; item 3 is bound elsewhere.
    for (int i = 1; i < 3; ++i)
        commands.bind(w.mnuPictureSearch[size_t(i)], [&pictures, i] { pictures.mnuPictureSearch_Click(i); });
}

void showPictureSearch(frmQuillon &w, bool fromZoomWindow)
{
    PictureSearchDesign design;
    design.controls = &w;
    design.designer = &w;
    design.changed = [&w, fromZoomWindow] {
        // From the zoom window, painting there (a non-zero ZoomPainted) counts as a change even
        // while DirtyFlag is clear.
        return w.DirtyFlag || (fromZoomWindow && paintToolState().ZoomPainted != 0);
    };
    design.saveAs = [&w] { w.projects->saving.mnuSaveAs_Click(); };
    frmDvPicQLN::showPictureSearch(design, &w);
}

} // namespace orv
