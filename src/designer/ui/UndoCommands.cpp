/*
 * Carries out the Edit menu's undo entries on the shared undo store. mnuundoF_Click dispatches by
 * menu index. Single steps pop the newest entry from the Top, Bottom or EndLabel stack, paint it
 * back and mark the design dirty. The "more" entries record the panel in ActivePanel and open the
 * multiple-undo window modally. window() creates that window on first use, and because it is held
 * in a QPointer it is created again if it was destroyed.
 */
#include "designer/ui/UndoCommands.h"

#include "common/EventSounds.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/frmPicundo.h"
#include "platform/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"

namespace orv {

UndoCommands::UndoCommands(DesignControls &controls, QWidget *windowParent)
    : controls_(controls), windowParent_(windowParent)
{
}

frmPicundo &UndoCommands::window()
{
    // The QPointer becomes null once the window is deleted, so this check also rebuilds a
    // destroyed window.
    if (!window_)
        window_ = new frmPicundo(controls_, windowParent_);
    return *window_;
}

void UndoCommands::mnuundoF_Click(int index)
{
    PaintToolState &state = paintToolState();
    switch (index) {
    case 0:
        undoPicture();
        break;
    case 1:
        // Setting ActivePanel here also steers later single undos: after Undo More Top, Undo
        // (index 0) pops the Top stack.
        state.ActivePanel = -1;
        showWindow(-1, false);
        break;
    case 2:
        state.ActivePanel = 0;
        showWindow(0, false);
        break;
    case 4:
        undoEndLabel();
        break;
    case 5:
        // The window opens for the panel last recorded, but in end-label mode.
        showWindow(state.ActivePanel, true);
        break;
    default:
        break;
    }
}

// An undone step changes the design as much as the edit it takes back: the
// design is dirty again, so leaving the program asks to save it.
void UndoCommands::undoPicture()
{
    PaintToolState &state = paintToolState();
    // The pending popup is cleared even when nothing is undone.
    state.PopupPending = 0;
    // Only -1, for the top picture, and 0, for the bottom picture, are undone; any other panel
    // does nothing.
    if (state.ActivePanel != -1 && state.ActivePanel != 0)
        return;
    const bool top = state.ActivePanel == -1;
    const auto entry = undoStore().pop(top ? UndoStack::Top : UndoStack::Bottom);
    if (!entry)
        return;
    (top ? controls_.picTpictureB : controls_.picDPictureB)->canvas().setPicture(*entry);
    controls_.DirtyFlag = true;
    PlayEventSound(QStringLiteral("Undo"), 0);
}

void UndoCommands::undoEndLabel()
{
    paintToolState().PopupPending = 0;
    const auto entry = undoStore().pop(UndoStack::EndLabel);
    if (!entry)
        return;
    // The same entry is painted on both end-label strips.
    controls_.pic[4]->canvas().setPicture(*entry);
    controls_.pic[5]->canvas().setPicture(*entry);
    controls_.DirtyFlag = true;
    PlayEventSound(QStringLiteral("Undo"), 0);
}

void UndoCommands::showWindow(int which, bool isEndLabel)
{
    frmPicundo &undoWindow = window();
    // The window is prepared and activated before the modal loop starts.
    undoWindow.PrepareUndoWindow(which, isEndLabel);
    undoWindow.Form_Activate();
    Forms::instance().showModal(&undoWindow);
}

} // namespace orv
