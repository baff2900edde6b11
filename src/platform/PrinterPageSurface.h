#pragma once

#include "platform/PrintJob.h"

namespace orv {

// The printer's drawing back end: it keeps the pages of the job under way
// as recorded calls that a back end can draw again. A page begins with the
// first drawing on it; clearing draws nothing, as a sheet has no background.
class PrinterPageSurface : public CanvasSurface {
  public:
    PrinterPageSurface(QSize size, double dotsPerInch);

    void setDevice(QSize size, double dotsPerInch);
    // Ends the page under way; the next drawing starts another.
    void endPage() { pageOpen_ = false; }
    const QList<PrintedPage> &pages() const { return pages_; }
    QList<PrintedPage> takePages();

    QSize deviceSize() const override { return recorder_.deviceSize(); }
    double dotsPerInch() const override { return recorder_.dotsPerInch(); }
    void resize(QSize size, QRgb) override { setDevice(size, dotsPerInch()); }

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
    void keep(std::function<void(CanvasSurface &)> draw, QImage picture = {});

    // Describes each call as it is made, and holds the page's size and resolution.
    RecordingSurface recorder_;
    QList<PrintedPage> pages_;
    bool pageOpen_ = false;
};

} // namespace orv
