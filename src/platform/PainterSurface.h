#pragma once

#include "platform/CanvasSurface.h"

class QPainter;

namespace orv {

// Draws onto a painter in device pixels, as shapes, text and pictures rather
// than pixels: the surface a printed page is put out on (a PDF file or a
// printer). Draw modes other than copying have no meaning on paper and draw
// as copies.
class PainterSurface : public CanvasSurface {
  public:
    PainterSurface(QPainter &painter, QSize size, double dotsPerInch);

    QSize deviceSize() const override { return size_; }
    double dotsPerInch() const override { return dpi_; }
    void resize(QSize size, QRgb) override { size_ = size; }

    void clear(QRgb) override {}
    void drawPixel(QPointF at, const PenState &pen) override;
    void drawLine(QPointF from, QPointF to, const PenState &pen) override;
    void drawBox(QPointF corner1, QPointF corner2, const PenState &pen, const FillState &fill) override;
    void drawEllipse(QPointF centre, QSizeF radii, const ArcSpan &arc, const PenState &pen,
                     const FillState &fill) override;
    void drawText(QPointF topLeft, const QString &text, const TextState &state) override;
    void drawPicture(const QImage &picture, QPointF destTopLeft, QSizeF destSize, const QRect &source, quint32 rop,
                     QRgb brush) override;

    std::optional<QRgb> pixel(QPointF) const override { return std::nullopt; }
    QSizeF textSize(const QString &text, const QFont &font) const override;

  private:
    void usePen(const PenState &pen);
    void useFill(const FillState &fill);

    QPainter &painter_;
    QSize size_;
    double dpi_;
};

} // namespace orv
