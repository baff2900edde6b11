#pragma once

#include "platform/Colors.h"

#include <QWidget>

namespace orv {

// A rectangle drawn over other controls: the brush outlines that follow the
// pointer, the selection outlines and highlight frames. It never takes the
// mouse, so the picture under it keeps receiving the strokes.
class VbShape : public QWidget {
    Q_OBJECT

  public:
    enum class Border { Solid, Dot };

    explicit VbShape(QWidget *parent = nullptr);

    BgrColor backColor() const { return backColor_; }
    void setBackColor(BgrColor color);
    BgrColor borderColor() const { return borderColor_; }
    void setBorderColor(BgrColor color);
    // A transparent shape draws its border only.
    void setOpaque(bool opaque);
    bool isOpaque() const { return opaque_; }
    void setBorderStyle(Border style);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    BgrColor backColor_{0xFFFFFF};
    BgrColor borderColor_{0x000000};
    bool opaque_ = false;
    Border border_ = Border::Solid;
};

} // namespace orv
