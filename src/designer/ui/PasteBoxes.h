#pragma once

#include "designer/UndoStore.h"

#include <QImage>
#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>

class QRect;

namespace orv {

struct DesignControls;
struct PaintingState;
class PictureBox;
class cGrabHandles;

// Cut, copy and paste on the two pictures, each with its own paste box: a
// borderless box floating over the picture that holds a pasted picture until
// it is committed into the picture (Enter, a click on the picture) or thrown
// away (Delete). The box is moved by dragging its middle, sized by its eight
// grab handles or the arrow keys; its picture stays as pasted and the commit
// paints it stretched to the box. Box 0 belongs to the top picture, box 1 to
// the bottom picture.
class PasteBoxes : public QObject {
    Q_OBJECT

  public:
    // chooseSelectTool is the select tool's button: the commands choose it first.
    PasteBoxes(DesignControls &controls, PaintingState &painting, std::function<void()> chooseSelectTool,
               QObject *parent = nullptr);
    ~PasteBoxes() override;

    // Edit > Cut (0), Copy (1), Paste (2).
    void mnuCutCopyPaste_Click(int index);
    // The operation on one picture: top is box 0, else box 1.
    void CutCopyPasteTop(int action);
    void CutCopyPasteBottom(int action);
    // Throws the floating box away; the picture is not touched.
    void discardPaste(int which);
    void ShowPasteHandles(int which, bool show);
    // A box dragged and let go over its own picture stands where it was let go.
    void placeDroppedBox(int which, QPoint topLeft);
    // Look of the selection outlines and the centre markers from the settings.
    void ApplyPboardLook();

    bool isFloating(int which) const;
    PictureBox *box(int which) const;
    cGrabHandles *grabHandles(int which) const;
    // The picture a box holds, at the size it was pasted.
    QImage pastedPicture(int which) const;

  signals:
    // A box let go over the other picture: that picture's drop takes it.
    void boxDroppedOnOtherPicture(int which, QPoint pointInOther);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Box;

    void cutCopyPaste(int which, int action);
    void cut(Box &b);
    void copy(Box &b);
    void paste(Box &b);
    void pasteFloating(Box &b, const QImage &picture);
    void pasteIntoSelection(Box &b, const QImage &picture);
    void commit(Box &b);
    void pushAndCommit(Box &b);
    void park(Box &b);
    void parkOutlines(Box &b);
    void placeOutlines(Box &b);
    void boxToClipboard(Box &b);
    bool selectionMarked(const Box &b) const;
    QRect storedSelection(const Box &b) const;
    void createGrabHandles(Box &b);
    void repaintBox(Box &b);
    void afterKeyCommand(Box &b);

    bool boxEvent(Box &b, QEvent *event);
    bool boxKey(Box &b, int key, Qt::KeyboardModifiers modifiers);
    void boxPress(Box &b, QPoint at);
    void boxMove(Box &b, QPoint at, QPoint global, bool leftHeld);
    void boxRelease(Box &b, QPoint global);
    bool canvasEvent(Box &b, QEvent *event);

    Box &other(const Box &b);
    Box *boxOf(const QObject *object);

    DesignControls &c_;
    PaintingState &painting_;
    std::function<void()> chooseSelectTool_;
    std::array<std::unique_ptr<Box>, 2> boxes_;
};

} // namespace orv
