/*
 * Builds per-pixel coverage in an Alpha8 image spanning only the clipped area, then passes it to
 * applyRop2 to combine with the target image. Shapes are rasterised by hand (Bresenham lines with
 * dash patterns, exact ellipse tests at pixel centres) or through a non-antialiased QPainter
 * translated so that image coordinates can be used directly. keepHatch and subtract then remove
 * covered pixels, so a fill can be cut to a hatch and lose its outline before it is applied.
 * Coordinates are image pixels throughout; a mask row or column is found by subtracting the area's
 * top-left.
 */
#include "platform/CoverageMask.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <array>
#include <cstdlib>
#include <cstring>
#include <span>

namespace orv {
namespace {

// Pixel lengths of the on/off runs of the classic cosmetic dash styles.
std::span<const int> dashPattern(DrawStyle style)
{
    static constexpr std::array<int, 2> dash{18, 6};
    static constexpr std::array<int, 2> dot{3, 3};
    static constexpr std::array<int, 4> dashDot{9, 6, 3, 6};
    static constexpr std::array<int, 6> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case DrawStyle::Dash:
        return dash;
    case DrawStyle::Dot:
        return dot;
    case DrawStyle::DashDot:
        return dashDot;
    case DrawStyle::DashDotDot:
        return dashDotDot;
    default:
        return {};
    }
}

bool patternOn(std::span<const int> pattern, int phase)
{
    if (pattern.empty())
        return true;
    int period = 0;
    for (int n : pattern)
        period += n;
    // For dashDot the period is 24; phase 13 leaves 13, which passes the 9-pixel dash and lands 4
    // into the 6-pixel gap at index 1, so the pixel is off.
    int at = phase % period;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i])
            return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

bool inHatch(FillStyle style, int x, int y)
{
    // Hatches repeat every 8 pixels; masking with 7 keeps negative coordinates in step as well.
    // The upward diagonal holds the points where x + y is 7 modulo 8, such as (0,7) and (1,6).
    const bool horizontal = (y & 7) == 0, vertical = (x & 7) == 0;
    const bool upward = ((x + y) & 7) == 7, downward = ((x - y) & 7) == 0;
    switch (style) {
    case FillStyle::HorizontalLine:
        return horizontal;
    case FillStyle::VerticalLine:
        return vertical;
    case FillStyle::UpwardDiagonal:
        return upward;
    case FillStyle::DownwardDiagonal:
        return downward;
    case FillStyle::Cross:
        return horizontal || vertical;
    case FillStyle::DiagonalCross:
        return upward || downward;
    default:
        return true;
    }
}

} // namespace

CoverageMask::CoverageMask(const QRect &area) : area_(area)
{
    if (!area_.isEmpty()) {
        mask_ = QImage(area_.size(), QImage::Format_Alpha8);
        mask_.fill(0);
    }
}

void CoverageMask::set(int x, int y)
{
    // Points outside the area are dropped, which clips lines to the image.
    if (area_.contains(x, y))
        mask_.scanLine(y - area_.top())[x - area_.left()] = 0xFF;
}

void CoverageMask::fillRect(const QRect &r)
{
    // An empty intersection has bottom above top, so no row is written; this covers an empty area
    // with a null mask too.
    const QRect clipped = r.intersected(area_);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        std::memset(mask_.scanLine(y - area_.top()) + (clipped.left() - area_.left()), 0xFF, clipped.width());
}

void CoverageMask::line(QPoint from, QPoint to, DrawStyle style, int &phase)
{
    const auto pattern = dashPattern(style);
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    // Bresenham's error term, with dy kept negative so both axes may step in one pass on
    // diagonals. The loop stops before plotting `to`, so equal ends draw nothing. Phase advances
    // for every pixel, drawn or not, so dashes keep their pixel lengths along the line.
    int err = dx + dy;
    QPoint p = from;
    while (p != to) {
        if (patternOn(pattern, phase++))
            set(p.x(), p.y());
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.rx() += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.ry() += sy;
        }
    }
}

template <typename Fn> void CoverageMask::paint(Fn fn)
{
    // An empty area leaves mask_ null, so there is nothing to paint on.
    if (isEmpty())
        return;
    QPainter painter(&mask_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-area_.topLeft());
    fn(painter);
}

void CoverageMask::fillPath(const QPainterPath &path)
{
    paint([&](QPainter &p) { p.fillPath(path, Qt::white); });
}

void CoverageMask::strokePath(const QPainterPath &path, const QPen &pen)
{
    // The stroke's outline is filled, sampled at pixel centres as every fill
    // is: Qt's own path for thin pens would snap a one-pixel outline off its
    // centre, leaving spurs and gaps on a circle.
    fillPath(QPainterPathStroker(pen).createStroke(path));
}

namespace {

// Whether a point lies inside the ellipse about the origin with these radii
// (its rim included); an ellipse without extent holds nothing.
bool insideEllipse(double x, double y, QSizeF radii)
{
    if (radii.width() <= 0 || radii.height() <= 0)
        return false;
    const double u = x / radii.width(), v = y / radii.height();
    return u * u + v * v <= 1.0;
}

} // namespace

void CoverageMask::fillEllipse(QPointF centre, QSizeF radii)
{
    // A default QSizeF has no extent, so the hole holds nothing and the whole ellipse is filled.
    paintEllipse(centre, radii, QSizeF());
}

void CoverageMask::ellipseRim(QPointF centre, QSizeF radii, double width)
{
    const QSizeF half(width / 2, width / 2);
    // A rim of width 4 about radii 10×6 covers pixels inside 12×8 but outside 8×4. A width of
    // twice a radius or more gives the hole no extent, so the rim fills solid.
    paintEllipse(centre, radii + half, radii - half);
}

void CoverageMask::paintEllipse(QPointF centre, QSizeF outer, QSizeF hole)
{
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
        uchar *row = mask_.scanLine(y - area_.top());
        const double dy = y + 0.5 - centre.y();
        for (int x = area_.left(); x <= area_.right(); ++x) {
            const double dx = x + 0.5 - centre.x();
            if (insideEllipse(dx, dy, outer) && !insideEllipse(dx, dy, hole))
                row[x - area_.left()] = 0xFF;
        }
    }
}

void CoverageMask::keepHatch(FillStyle style)
{
    for (int y = 0; y < mask_.height(); ++y) {
        uchar *row = mask_.scanLine(y);
        // Mask coordinates are shifted by the area's origin, so the hatch stays anchored to the
        // image rather than to the shape.
        for (int x = 0; x < mask_.width(); ++x)
            if (row[x] && !inHatch(style, x + area_.left(), y + area_.top()))
                row[x] = 0;
    }
}

void CoverageMask::subtract(const CoverageMask &other)
{
    // Only the overlap of the two areas is compared; pixels outside other's area stay as they are.
    const QRect common = area_.intersected(other.area_);
    for (int y = common.top(); y <= common.bottom(); ++y) {
        uchar *row = mask_.scanLine(y - area_.top());
        const uchar *cut = other.mask_.constScanLine(y - other.area_.top());
        for (int x = common.left(); x <= common.right(); ++x)
            if (cut[x - other.area_.left()])
                row[x - area_.left()] = 0;
    }
}

void CoverageMask::apply(QImage &image, DrawMode mode, QRgb color) const
{
    if (!isEmpty())
        applyRop2(mode, image, mask_, area_.topLeft(), color);
}

} // namespace orv
