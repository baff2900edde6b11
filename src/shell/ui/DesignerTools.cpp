#include "shell/ui/DesignerTools.h"

#include "shell/ui/frmQuillon.h"

#include <QAction>

namespace orv {

DesignerTools::DesignerTools(frmQuillon &w)
    : palette(w, w.mnuViewOP0[1]), sidePanel(w, palette, w.mnuViewOP0[2]), timers(w, [this] { return palette.replacerReach(); }),
      topPainter(topPictureCompanions(w, timers), painting, w, palette, w.mnuViewOP0[1],
                 [&w] { w.popup->ShowPicturePopup(); }),
      bottomPainter(bottomPictureCompanions(w, timers), painting, w, palette, w.mnuViewOP0[1],
                    [&w] { w.popup->ShowPicturePopup(); }),
      colorBar(w, w.mnuSprybrs), undo(w, &w)
{
    QObject::connect(&palette.optionStrip(), &ToolOptionStrip::sprayTestRunning, &timers, &PaintTimers::setSprayTestRunning);
    for (int i : {0, 1, 2, 4, 5})
        w.commands.bind(w.mnuundoF[i], [this, i] { undo.mnuundoF_Click(i); });
    w.commands.bind(w.mnuViewOP0[2], [this] { sidePanel.mnuShowPaintTools_Click(); });
    w.commands.bind(w.mnuIcon10, [this] { sidePanel.mnuIconSearch_Click(); });
    for (int i : {0, 2, 4})
        w.commands.bind(w.mnuSpraybars[i], [this, i] { colorBar.mnuSpraybars_Click(i); });
}

DesignerTools::~DesignerTools() = default;

} // namespace orv
