#pragma once

#include "designer/ui/ColorBar.h"
#include "designer/ui/EndLabelCommands.h"
#include "designer/ui/EndLabelStripMouse.h"
#include "designer/ui/EndLabelView.h"
#include "designer/ui/IconDropper.h"
#include "designer/ui/PaintTimers.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/PasteBoxes.h"
#include "designer/ui/PictureCommands.h"
#include "designer/ui/PictureDrops.h"
#include "designer/ui/PicturePainter.h"
#include "designer/ui/PictureTextTool.h"
#include "designer/ui/SidePanelView.h"
#include "designer/ui/ToolPalette.h"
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

    ToolPalette palette;
    SidePanelView sidePanel;
    PaintingState painting;
    PaintTimers timers;
    PicturePainter topPainter;
    PicturePainter bottomPainter;
    ColorBar colorBar;
    UndoCommands undo;
    EndLabelView endLabelView;
    EndLabelCommands endLabelCommands;
    EndLabelStripMouse endLabelMouse;
    PictureTextTool pictureText;
    PasteBoxes pasteBoxes;
    PictureDrops drops;
    PictureCommands pictures;
    IconDropper iconDropper;

  private:
    void bindEndLabelCommands(frmQuillon &window);
    void bindIconTools(frmQuillon &window);
};

} // namespace orv
