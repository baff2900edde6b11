#pragma once

#include "platform/CanvasSurface.h"
#include "platform/Colors.h"

#include <QWidget>

namespace orv {

// A rectangle drawn over other controls: the brush outlines that follow the
// pointer, the selection outlines and highlight frames. It never takes the
// mouse, so the picture under it keeps receiving the strokes.
class VbShape : public QWidget {
    Q_OBJECT

  public:
    // The border takes the pen's dashes; a transparent one draws nothing.
    using Border = DrawStyle;

    explicit VbShape(QWidget *parent = nullptr);

    BgrColor backColor() const { return backColor_; }
    void setBackColor(BgrColor color);
    BgrColor borderColor() const { return borderColor_; }
    void setBorderColor(BgrColor color);
    // A transparent shape draws its border only.
    void setOpaque(bool opaque);
    bool isOpaque() const { return opaque_; }
    void setBorderStyle(Border style);
    Border borderStyle() const { return border_; }
    // The runtime's border style codes: 0 transparent, 1 solid, 2 dash, 3 dot,
    // 4 dash-dot, 5 dash-dot-dot, 6 inside solid (solid here: the border is
    // always drawn inside). Other codes change nothing.
    void setBorderStyleCode(int code);
    // The pen's raster operation 1..16 against what lies under the shape
    // (13 copy pen, 6 invert, 7 xor pen); out-of-range codes are copy pen.
    void setDrawMode(int mode);
    int drawMode() const { return drawMode_; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    BgrColor backColor_{0xFFFFFF};
    BgrColor borderColor_{0x000000};
    bool opaque_ = false;
    Border border_ = Border::Solid;
    int drawMode_ = 13;
};

} // namespace orv
