#pragma once

#include "designer/UndoStore.h"

#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace orv {

struct DesignControls;
class VbLabel;
class VbShape;

// The multiple-undo window: one stack of the undo store as numbered
// thumbnails, and any entry of it put back into its panel. Three frames, one
// per stack, share the window; the one standing at the shown place is the
// stack on view, the others wait outside the client area. The window is left
// only by OK or Cancel, which hide it: it lives for the whole run.
class frmPicundo : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kFrameCount = 3;

    frmPicundo(DesignControls &controls, QWidget *parent);

    // Arranges the window for one stack before it is shown: which -1 the top
    // picture, 0 the bottom picture; isEndLabel the end-label strips.
    void PrepareUndoWindow(int which, bool isEndLabel);
    // What each showing does: strips back to their first page, thumbnails
    // from the store, the placeholder in the preview when the stack is empty.
    void Form_Activate();

    void imgUndo_Click(int slot);
    void vscPic_Change(int index);
    void Command2_Click(); // OK
    void Command1_Click(); // Cancel

    // The stack on view, none while every frame is parked.
    std::optional<UndoStack> shownStack() const;
    // The Left of a frame in twips.
    int frameLeft(int index) const { return frameLeft_[size_t(index)]; }

    std::array<QGroupBox *, kFrameCount> Frame1{};
    std::array<QWidget *, kFrameCount> picFalses{}; // viewports
    std::array<QWidget *, kFrameCount> picRoll{};   // scrolling strips
    std::array<QScrollBar *, kFrameCount> vscPic{};
    // 0 the preview, then the thumbnails of the store's slots.
    std::array<QLabel *, UndoStore::kSlotCount> imgUndo{};
    std::array<VbLabel *, UndoStore::kSlotCount> lblUndoo{}; // 1..144
    VbShape *Shape1 = nullptr;
    VbShape *Shape2 = nullptr;
    VbShape *Shape3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createFrame(int index);
    void createThumbnail(int slot);
    void centreOnScreen();
    void setFrameLeft(int index, int twips);
    void parkFrames();
    VbShape *highlightOf(UndoStack stack) const;
    void highlight(int slot);
    void resetHighlight(UndoStack stack);
    void showPreview(int slot);
    void refreshThumbnails(UndoStack stack);
    void leave();

    DesignControls &controls_;
    std::array<int, kFrameCount> frameLeft_{};
    // The entry the preview shows; an empty slot when it shows the placeholder.
    int previewSlot_ = 0;
};

// The white picture the preview shows for an empty stack or an empty slot.
QImage undoPlaceholder(UndoStack stack);

} // namespace orv
