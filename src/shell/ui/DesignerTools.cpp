#include "shell/ui/DesignerTools.h"

#include "shell/ui/frmQuillon.h"

#include <QAction>

namespace orv {

DesignerTools::DesignerTools(frmQuillon &w) : undo(w, &w)
{
    for (int i : {0, 1, 2, 4, 5})
        w.commands.bind(w.mnuundoF[i], [this, i] { undo.mnuundoF_Click(i); });
}

DesignerTools::~DesignerTools() = default;

} // namespace orv
