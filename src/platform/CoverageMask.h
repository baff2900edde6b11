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
    // The pixels whose middle lies inside the ellipse (centre in painter
    // coordinates, where a pixel's middle is half a unit right of and below
    // its number), or within width / 2 of its rim. Exact, so a circle is the
    // same mirrored or turned about its centre.
    void fillEllipse(QPointF centre, QSizeF radii);
    void ellipseRim(QPointF centre, QSizeF radii, double width);
    void strokePath(const QPainterPath &path, const QPen &pen);
    // Keeps only the pixels of the hatch, which is anchored at the image origin.
    void keepHatch(FillStyle style);
    // Drops what other covers, so that a fill never touches its outline.
    void subtract(const CoverageMask &other);

    void apply(QImage &image, DrawMode mode, QRgb color) const;

  private:
    template <typename Fn> void paint(Fn fn);
    void paintEllipse(QPointF centre, QSizeF outer, QSizeF hole);

    QRect area_;
    QImage mask_;
};

} // namespace orv
