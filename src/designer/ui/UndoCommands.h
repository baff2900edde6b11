#pragma once

#include <QPointer>

class QWidget;

namespace orv {

struct DesignControls;
class frmPicundo;

// The Edit menu's undo commands: one step back on a picture or on the
// end-label strips, and the multiple-undo window for a whole stack. The
// window is made at its first use and kept for the run, a child of the
// window given here.
class UndoCommands {
  public:
    UndoCommands(DesignControls &controls, QWidget *windowParent);

    // 0 Undo, 1 Undo More Top, 2 Undo More Bottom, 4 Undo End label, 5 Undo More End label.
    void mnuundoF_Click(int index);

    frmPicundo &window();

  private:
    void undoPicture();
    void undoEndLabel();
    void showWindow(int which, bool isEndLabel);

    DesignControls &controls_;
    QWidget *windowParent_;
    QPointer<frmPicundo> window_;
};

} // namespace orv
