#pragma once

#include "platform/CanvasSurface.h"
#include "platform/Units.h"

namespace orv {

class CoverageMask;

// The persistent image of a picture box: a Format_RGB32 QImage at the
// screen's 96 dpi. Shapes go through CoverageMask, so every draw mode is
// exact to the pixel; text and pictures are drawn as they are.
class ImageSurface : public CanvasSurface {
  public:
    explicit ImageSurface(QSize size, QRgb background = 0xFFFFFFFF);

    const QImage &image() const { return image_; }

    QSize deviceSize() const override { return image_.size(); }
    double dotsPerInch() const override;
    void resize(QSize size, QRgb background) override;
    // Takes the image over as it is: no pixel is drawn or copied.
    void replaceDrawing(QImage image) override;

    void clear(QRgb color) override;
    // A picture of plain opaque pixels that covers the device is the
    // drawing itself: it shares the picture's pixels until drawn on.
    void paintBackground(QRgb color, const QImage &picture) override;
    void drawPixel(QPointF at, const PenState &pen) override;
    void drawLine(QPointF from, QPointF to, const PenState &pen) override;
    void drawBox(QPointF corner1, QPointF corner2, const PenState &pen, const FillState &fill) override;
    void drawEllipse(QPointF centre, QSizeF radii, const ArcSpan &arc, const PenState &pen,
                     const FillState &fill) override;
    void drawText(QPointF topLeft, const QString &text, const TextState &state) override;
    void drawPicture(const QImage &picture, QPointF destTopLeft, QSizeF destSize, const QRect &source, quint32 rop,
                     QRgb brush) override;

    std::optional<QRgb> pixel(QPointF at) const override;
    QSizeF textSize(const QString &text, const QFont &font) const override;

  private:
    QRect clipped(const QRect &r) const { return r.intersected(image_.rect()); }
    void applyShape(const CoverageMask &outline, CoverageMask &fill, const PenState &pen, const FillState &fillState);

    QImage image_;
};

} // namespace orv
