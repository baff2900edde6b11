#include "shell/ui/PictureMenuCommands.h"

#include "shell/ui/DesignerTools.h"
#include "shell/ui/frmQuillon.h"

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
    for (int i = 0; i < 3; ++i)
        commands.bind(w.mnuPictureSearch[size_t(i)], [&pictures, i] { pictures.mnuPictureSearch_Click(i); });
}

} // namespace orv
