#pragma once

#include "designer/ui/UndoCommands.h"

namespace orv {

class frmQuillon;

// The designer's controllers of the main window: they hold the tools' own
// state and answer the design controls and the menu commands that edit the
// pictures. Made once with the window.
class DesignerTools {
  public:
    explicit DesignerTools(frmQuillon &window);
    ~DesignerTools();

    UndoCommands undo;
};

} // namespace orv
