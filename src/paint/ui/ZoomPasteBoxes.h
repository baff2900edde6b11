#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <array>

class QAction;
class QLabel;

namespace orv {

class PictureBox;
class VbShape;

// Cut, copy and paste on the zoom window's two pictures, each with its own
// floating box (0 on the top picture, 1 on the bottom one): the select tool's
// band marks a rectangle, Cut and Copy take it to the clipboard, Paste floats
// the clipboard picture in a box or stretches it into the rectangle. A box is
// moved by dragging its middle or Ctrl+Alt+arrows, sized by its edges or
// Shift+arrows, put down by Enter or a click on its picture and thrown away
// by Delete. Its picture stays as pasted; putting it down paints it stretched
// to the box.
class ZoomPasteBoxes : public QObject {
    Q_OBJECT

  public:
    // What the window lends each side: its picture, the back buffer the
    // picture goes back to the designer from, and its painted and zoomed flags.
    struct Side {
        PictureBox *picture;
        QImage *back;
        int *painted;
        int *zoomed;
    };
    // sides: 0 top, 1 bottom. ccpPanel names the picture the select tool
    // worked on last (-1 top, 0 bottom).
    ZoomPasteBoxes(std::array<Side, 2> sides, bool &dirtyFlag, const int &ccpPanel, QObject *parent = nullptr);
    ~ZoomPasteBoxes() override;

    // The select tool's band on picture `which`: press, move with the left
    // button held, release.
    void beginBand(int which, QPointF at);
    void dragBand(int which, QPointF at);
    void endBand(int which, QPointF at);
    // A click (press and release) on a picture beside its floating box puts the box down.
    void pictureClick(int which, int button);

    // "CutCopyPaste": its items enabled for what can be done now, and a choice (0 Cut, 1 Copy, 2 Paste).
    void mnuCCP_Opening(const std::array<QAction *, 3> &items) const;
    void mnuCutCopyPaste_Click(int index);
    void ZoomCutCopyPasteTop(int index);
    void ZoomCutCopyPasteBottom(int index);
    void FocusHandlesTop();
    void FocusHandlesBottom();
    // A look change keeps the keys on the box whose handles show.
    void refocusFloatingBox();

    bool isFloating(int which) const;
    bool hasRectangle(int which) const;

    std::array<PictureBox *, 2> picCCP{};
    std::array<QLabel *, 2> imgScale{};
    // (0..8) on the top box, (9..17) on the bottom box.
    std::array<VbShape *, 18> shpPull{};
    // (0) outline 1 and (1) outline 2 of the top picture, (2) and (3) of the bottom.
    std::array<VbShape *, 4> shpScale{};

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void cutCopyPaste(int which, int index);
    void cut(int which);
    void copy(int which);
    void paste(int which);
    void pasteDown(int which);
    void throwAway(int which);
    void finishCut(int which);
    void layOutHandles(int which);
    void focusHandles(int which);
    void handOnToOtherBox(int which);
    void fitOutlines(int which);
    void parkOutlines(int which);
    void parkBox(int which);
    void repaintBox(int which);
    void showStretchingImage(int which);
    void setHandlesShown(int which, bool shown);
    QRect rectangle(int which) const;
    QRect boxRect(int which) const;
    void setBoxRect(int which, const QRect &rect);
    VbShape *handle(int which, int place) const;

    bool boxEvent(int which, QEvent *event);
    void boxPress(int which, QPoint at);
    void boxMove(int which, QPoint at, QPoint global, bool leftHeld);
    void boxRelease(int which, QPoint global);
    bool boxKeyPress(int which, int key, Qt::KeyboardModifiers modifiers);
    void boxKeyRelease(int which, int key);
    bool pictureKey(int which, int key);

    std::array<Side, 2> sides_;
    bool &dirtyFlag_;
    const int &ccpPanel_;
    std::array<QImage, 2> pasted_;      // each box's picture as pasted
    std::array<QPointF, 2> selStart_{}; // the band's corners: TopSelX1, TopSelY1 ...
    std::array<QPointF, 2> selEnd_{};
    std::array<bool, 2> dragging_{};
    std::array<bool, 2> resizing_{};
    std::array<QPoint, 2> grab_{}; // where the box was pressed: lblXY(0), lblXY(1)
    std::array<QPoint, 2> dragStart_{};
};

} // namespace orv
