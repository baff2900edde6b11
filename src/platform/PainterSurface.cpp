/*
 * Puts the canvas drawing calls onto a QPainter as vector shapes in device pixels. Pen and fill
 * states become QPen and QBrush through the helpers at the top; drawLine and drawEllipse set them
 * on the painter, while drawBox and drawPixel fill directly. drawText and drawPicture save and
 * restore the painter around their own transforms, so the caller's translation and scale are left
 * as they were.
 */
#include "platform/PainterSurface.h"

#include "platform/PenStyles.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace orv {
namespace {

Qt::BrushStyle painterHatch(FillStyle style)
{
    switch (style) {
    case FillStyle::Solid:
        return Qt::SolidPattern;
    case FillStyle::HorizontalLine:
        return Qt::HorPattern;
    case FillStyle::VerticalLine:
        return Qt::VerPattern;
    case FillStyle::UpwardDiagonal:
        return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal:
        return Qt::FDiagPattern;
    case FillStyle::Cross:
        return Qt::CrossPattern;
    case FillStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    case FillStyle::Transparent:
        break;
    }
    // Transparent, and any value not listed, gives no brush, so nothing is filled.
    return Qt::NoBrush;
}

QBrush painterBrush(const FillState &fill)
{
    return QBrush(QColor::fromRgb(fill.color), painterHatch(fill.style));
}

// Device pixels are cells: a box from one corner to the other covers both.
QRectF cellsSpanned(QPointF a, QPointF b)
{
    // E.g. corners (3,5) and (1,2) give the box from (1,2) to (4,6), three by four cells.
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()) + 1, std::max(a.y(), b.y()) + 1));
}

} // namespace

PainterSurface::PainterSurface(QPainter &painter, QSize size, double dotsPerInch)
    : painter_(painter), size_(size), dpi_(dotsPerInch)
{
}

void PainterSurface::usePen(const PenState &pen)
{
    // A width below 1 is drawn as 1 device pixel; square caps and miter joins keep ends and
    // corners square.
    QPen p(QColor::fromRgb(pen.color), std::max(1, pen.width), qtPenStyle(pen.style), Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(p);
}

void PainterSurface::useFill(const FillState &fill)
{
    painter_.setBrush(painterBrush(fill));
}

void PainterSurface::drawPixel(QPointF at, const PenState &pen)
{
    // The pixel is a pen-width square with its top-left at the point, not centred on it.
    painter_.fillRect(QRectF(at, QSizeF(pen.width, pen.width)), QColor::fromRgb(pen.color));
}

void PainterSurface::drawLine(QPointF from, QPointF to, const PenState &pen)
{
    usePen(pen);
    painter_.drawLine(from, to);
}

void PainterSurface::drawBox(QPointF corner1, QPointF corner2, const PenState &pen, const FillState &fill)
{
    const QRectF cells = cellsSpanned(corner1, corner2);
    // The fill covers every spanned cell before the outline is drawn over its edge cells.
    if (fill.style != FillStyle::Transparent)
        painter_.fillRect(cells, painterBrush(fill));
    if (pen.style == DrawStyle::Transparent)
        return;
    usePen(pen);
    // The brush is cleared so drawRect strokes only the outline instead of filling again.
    painter_.setBrush(Qt::NoBrush);
    // The outline runs through the middle of the edge cells.
    painter_.drawRect(cells.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PainterSurface::drawEllipse(QPointF centre, QSizeF radii, const ArcSpan &arc, const PenState &pen,
                                 const FillState &fill)
{
    usePen(pen);
    useFill(fill);
    const QRectF box(centre - QPointF(radii.width(), radii.height()), radii * 2);
    if (arc.whole) {
        painter_.drawEllipse(box);
        return;
    }
    // Qt takes angles in sixteenths of a degree: pi/2 radians becomes 1440.
    const auto sixteenths = [](double radians) { return int(std::lround(radians * 180 / std::numbers::pi * 16)); };
    const int start = sixteenths(arc.start);
    int span = sixteenths(arc.end) - start;
    // An end at or before the start wraps through a full turn: start 90°, end 0° gives 1440 minus
    // 0... rather 0 - 1440 + 5760 = 4320, a 270° span.
    if (span <= 0)
        span += 360 * 16;
    // Either pie flag draws a closed pie with both radii.
    if (arc.pieStart || arc.pieEnd)
        painter_.drawPie(box, start, span);
    else
        painter_.drawArc(box, start, span);
}

void PainterSurface::drawText(QPointF topLeft, const QString &text, const TextState &state)
{
    painter_.save();
    painter_.setFont(state.font);
    painter_.translate(topLeft);
    // The angle is negated since a positive painter rotation turns clockwise on the y-down device.
    painter_.rotate(-state.angle);
    if (!state.transparent)
        painter_.fillRect(QRectF(QPointF(0, 0), textSize(text, state.font)), QColor::fromRgb(state.background));
    painter_.setPen(QColor::fromRgb(state.color));
    const QFontMetricsF metrics(state.font, painter_.device());
    // drawText takes a baseline point, so adding the ascent puts the text's top at topLeft.
    painter_.drawText(QPointF(0, metrics.ascent()), text);
    painter_.restore();
}

void PainterSurface::drawPicture(const QImage &picture, QPointF destTopLeft, QSizeF destSize, const QRect &source,
                                 quint32, QRgb)
{
    // The source is clipped to the image; an empty overlap or a zero-sized destination draws
    // nothing.
    const QRect src = source.intersected(picture.rect());
    if (src.isEmpty() || destSize.width() == 0 || destSize.height() == 0)
        return;
    // A negative size mirrors the picture about the destination corner.
    painter_.save();
    // PDF and printer engines would otherwise keep pictures as JPEG, whose
    // blocks smear every colour edge of a drawn insert.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    painter_.translate(destTopLeft);
    // E.g. width -100 at x 200 scales x by -1, so the picture spans from 200 back to 100.
    painter_.scale(destSize.width() < 0 ? -1 : 1, destSize.height() < 0 ? -1 : 1);
    painter_.drawImage(QRectF(0, 0, std::abs(destSize.width()), std::abs(destSize.height())), picture, src);
    painter_.restore();
}

QSizeF PainterSurface::textSize(const QString &text, const QFont &font) const
{
    const QFontMetricsF metrics(font, painter_.device());
    // Width is the text's advance, height the font's full line height, both measured at the
    // painter device's resolution.
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace orv
