#pragma once

#include "platform/CanvasSurface.h"
#include "platform/Units.h"

#include <QList>
#include <QVariantList>

namespace orv {

// One call that reached the surface, with its arguments in device units.
struct RecordedCall {
    QString op; // clear, resize, pixel, line, box, ellipse, text, picture
    QVariantList args;

    QString toString() const;
};

// A surface that keeps no pixels but remembers every drawing call, so that
// tests can check what a routine drew, in what order and with which state.
class RecordingSurface : public CanvasSurface {
  public:
    explicit RecordingSurface(QSize size = QSize(640, 480), double dotsPerInch = kScreenDpi);

    const QList<RecordedCall> &calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    QSize deviceSize() const override { return size_; }
    double dotsPerInch() const override { return dpi_; }
    void resize(QSize size, QRgb background) override;

    void clear(QRgb color) override;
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
    void record(const QString &op, QVariantList args) { calls_.append({op, std::move(args)}); }

    QSize size_;
    double dpi_;
    QImage metricsDevice_; // gives font metrics at the surface's resolution
    QList<RecordedCall> calls_;
};

} // namespace orv
