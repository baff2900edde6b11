#pragma once

#include "platform/CanvasSurface.h"

#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRect>

namespace orv {

// The pixels a shape covers, one byte each, over the part of the image the
// shape can touch. Shapes are rasterised here without antialiasing and then
// combined with the image by the pen's raster operation, so every draw mode
// changes exactly the covered pixels, each once.
class CoverageMask {
  public:
    // area: the image pixels this mask may cover (already clipped to the image).
    explicit CoverageMask(const QRect &area);

    bool isEmpty() const { return area_.isEmpty(); }
    void set(int x, int y);
    void fillRect(const QRect &r);
    // Bresenham from one pixel to another without the last one. The pattern
    // position carries over so that the sides of a dashed box join up.
    void line(QPoint from, QPoint to, DrawStyle style, int &phase);
    void fillPath(const QPainterPath &path);
    void strokePath(const QPainterPath &path, const QPen &pen);
    // Keeps only the pixels of the hatch, which is anchored at the image origin.
    void keepHatch(FillStyle style);
    // Drops what other covers, so that a fill never touches its outline.
    void subtract(const CoverageMask &other);

    void apply(QImage &image, DrawMode mode, QRgb color) const;

  private:
    template <typename Fn> void paint(Fn fn);

    QRect area_;
    QImage mask_;
};

} // namespace orv
