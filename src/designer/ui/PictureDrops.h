#pragma once

#include "designer/PictureDropSource.h"

#include <QObject>
#include <QPointF>

#include <array>

class QWidget;

namespace orv {

struct DesignControls;
class PasteBoxes;
class VbShape;

// What the top and bottom pictures do with a control dropped on them: the
// colour marker opens the colour dialog on the pixel under it, the button
// dropper's picture is placed at its grab point or tiled, icons are stamped
// 32 x 32 pixels, a paste box dragged over its own picture stands there.
// Every drop plays the drop sound and marks the design changed, also when the
// source is then refused; every drop that draws keeps the picture on its undo
// stack first.
class PictureDrops : public QObject {
    Q_OBJECT

  public:
    PictureDrops(DesignControls &controls, PasteBoxes &pasteBoxes, QObject *parent = nullptr);

    // at is in the picture's pixels.
    void dropOnPicture(bool top, const PictureDropSource &source, QPointF at);
    // A drop on an end-label strip or on one of the two title labels; at is
    // in the target's own pixels. Only the button dropper's picture is taken.
    void dropOnEndLabel(const QWidget &target, const PictureDropSource &source, QPointF at);
    // Frames target in red while the button dropper's picture is dragged over it.
    void FrameDropTarget(const PictureDropSource &source, const QWidget &target);
    // Tiles the button picture over a panel: 0 bottom, 1 top (both only inside
    // a selection of the select tool when there is one), 2 both end-label strips.
    void TileButtonPicture(int panel, const QImage &tile);

    VbShape *Shape2() const { return shape2_; }

  signals:
    // Any other label is the picture-text label: the picture-text tool moves it.
    void pictureTextLabelDropped(bool top, QPointF at);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void dropColourMarker(bool top, QPointF at);
    void dropButton(bool top, const PictureDropSource &source, QPointF at);
    void beginDropStroke(bool top);
    void hideDropFrame();
    std::array<QWidget *, 4> endLabelTargets() const;

    DesignControls &c_;
    PasteBoxes &boxes_;
    VbShape *shape2_ = nullptr;
};

} // namespace orv
