#include "platform/ImageSurface.h"

#include "platform/CoverageMask.h"
#include "platform/PenStyles.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace orv {
namespace {

QPoint pixelAt(QPointF p)
{
    return {int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5))};
}

// The pixels from one corner to the other, both included, in any order.
// (QRect::normalized() would shift reversed corners by a pixel.)
QRect spanning(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Text is drawn without smoothing, as the runtime did, so that its pixels
// are the same on every machine.
QFont crisp(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QPen widePen(const PenState &pen)
{
    return QPen(Qt::white, pen.width, qtPenStyle(pen.style), Qt::RoundCap, Qt::RoundJoin);
}

bool hasOutline(const PenState &pen)
{
    return pen.style != DrawStyle::Transparent;
}

// Where a pen stroked through a pixel centres itself, in painter coordinates,
// which put a pixel's middle half a unit right of and below its number. An
// odd width lies centred on the pixel; an even one cannot, and lies on the
// pixel's top left corner, its extra pixel above and left as the brush's.
// Fills without an outline centre on the pixel too.
double penCentring(const PenState &pen)
{
    return pen.style != DrawStyle::Transparent && pen.width % 2 == 0 ? 0.0 : 0.5;
}

QPointF penCentre(QPoint pixel, const PenState &pen)
{
    const double shift = penCentring(pen);
    return QPointF(pixel) + QPointF(shift, shift);
}

// Margin around a shape's box that a centred pen of this width reaches.
int penReach(const PenState &pen)
{
    return pen.width / 2 + 1;
}

QPainterPath arcPath(const QRectF &box, const ArcSpan &arc, bool forFill)
{
    QPainterPath path;
    if (arc.whole) {
        path.addEllipse(box);
        return path;
    }
    const double toDegrees = 180.0 / std::numbers::pi;
    double sweep = (arc.end - arc.start) * toDegrees;
    if (sweep <= 0)
        sweep += 360.0;
    const bool pie = forFill || arc.pieStart;
    if (pie)
        path.moveTo(box.center());
    else
        path.arcMoveTo(box, arc.start * toDegrees);
    path.arcTo(box, arc.start * toDegrees, sweep);
    if (forFill || arc.pieEnd)
        path.lineTo(box.center());
    return path;
}

} // namespace

// A surface is never empty: a box shrunk to nothing still keeps one pixel,
// so drawing on it stays well defined.
ImageSurface::ImageSurface(QSize size, QRgb background) : image_(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32)
{
    image_.fill(background);
}

double ImageSurface::dotsPerInch() const
{
    return kScreenDpi;
}

void ImageSurface::resize(QSize size, QRgb background)
{
    QImage next(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    next.fill(background);
    QPainter(&next).drawImage(0, 0, image_);
    image_ = std::move(next);
}

void ImageSurface::replaceDrawing(QImage image)
{
    if (image.isNull()) {
        image_ = QImage(QSize(1, 1), QImage::Format_RGB32);
        image_.fill(0xFFFFFFFF);
        return;
    }
    image_ = image.convertToFormat(QImage::Format_RGB32);
}

void ImageSurface::clear(QRgb color)
{
    image_.fill(color);
}

void ImageSurface::paintBackground(QRgb color, const QImage &picture)
{
    if (picture.size() == image_.size() && picture.format() == QImage::Format_RGB32 &&
        picture.devicePixelRatio() == image_.devicePixelRatio()) {
        image_ = picture;
        return;
    }
    CanvasSurface::paintBackground(color, picture);
}

void ImageSurface::drawPixel(QPointF at, const PenState &pen)
{
    const QPoint p = pixelAt(at);
    if (pen.width <= 1) {
        if (image_.rect().contains(p))
            image_.setPixel(p, rop2(pen.mode, image_.pixel(p), pen.color));
        return;
    }
    CoverageMask dot(clipped(QRect(p, QSize(1, 1)).adjusted(-pen.width, -pen.width, pen.width, pen.width)));
    QPainterPath path;
    path.addEllipse(penCentre(p, pen), pen.width / 2.0, pen.width / 2.0);
    dot.fillPath(path);
    dot.apply(image_, pen.mode, pen.color);
}

void ImageSurface::drawLine(QPointF from, QPointF to, const PenState &pen)
{
    if (!hasOutline(pen))
        return;
    const QPoint a = pixelAt(from), b = pixelAt(to);
    const int reach = penReach(pen);
    CoverageMask mask(clipped(spanning(a, b).adjusted(-reach, -reach, reach, reach)));
    if (pen.width <= 1) {
        int phase = 0;
        mask.line(a, b, pen.style, phase);
    } else {
        QPainterPath path(penCentre(a, pen));
        path.lineTo(penCentre(b, pen));
        mask.strokePath(path, widePen(pen));
    }
    mask.apply(image_, pen.mode, pen.color);
}

void ImageSurface::applyShape(const CoverageMask &outline, CoverageMask &fill, const PenState &pen,
                              const FillState &fillState)
{
    if (fillState.style != FillStyle::Transparent) {
        fill.keepHatch(fillState.style);
        fill.subtract(outline);
        fill.apply(image_, pen.mode, fillState.color);
    }
    outline.apply(image_, pen.mode, pen.color);
}

void ImageSurface::drawBox(QPointF corner1, QPointF corner2, const PenState &pen, const FillState &fill)
{
    const QRect box = spanning(pixelAt(corner1), pixelAt(corner2));
    const int w = hasOutline(pen) ? std::max(pen.width, 1) : 0;
    // A wide pen straddles the sides unless its style keeps it inside.
    const int before = w > 1 && pen.style != DrawStyle::InsideSolid ? (w - 1) / 2 : 0;
    const int after = w > 1 && pen.style != DrawStyle::InsideSolid ? w - 1 - before : 0;
    const QRect outer = box.adjusted(-before, -before, after, after);
    const QRect inner = outer.adjusted(w, w, -w, -w);
    CoverageMask outline(clipped(outer));
    if (w == 1) {
        int phase = 0;
        const QPoint c[] = {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()};
        for (int i = 0; i < 4; ++i)
            outline.line(c[i], c[(i + 1) % 4], pen.style, phase);
        outline.set(outer.left(), outer.top()); // a one-pixel box has no sides to walk
    } else if (w > 1) {
        outline.fillRect(outer);
        CoverageMask hole(clipped(inner));
        hole.fillRect(inner);
        outline.subtract(hole);
    }
    CoverageMask filling(clipped(outer));
    filling.fillRect(w == 0 ? outer : inner);
    applyShape(outline, filling, pen, fill);
}

void ImageSurface::drawEllipse(QPointF centre, QSizeF radii, const ArcSpan &arc, const PenState &pen,
                               const FillState &fill)
{
    const double shift = penCentring(pen);
    const QRectF box(centre.x() + shift - radii.width(), centre.y() + shift - radii.height(), 2 * radii.width(),
                     2 * radii.height());
    const int reach = penReach(pen);
    const QRect area = clipped(box.toAlignedRect().adjusted(-reach, -reach, reach, reach));
    CoverageMask outline(area), filling(area);
    // A whole ellipse with a solid rim is set pixel by pixel, exactly
    // symmetric; arcs and dashed rims follow the path.
    const bool exact = arc.whole && (pen.style == DrawStyle::Solid || pen.style == DrawStyle::InsideSolid);
    if (exact)
        outline.ellipseRim(box.center(), radii, pen.width);
    else if (hasOutline(pen))
        outline.strokePath(arcPath(box, arc, false), widePen(pen));
    if (arc.whole)
        filling.fillEllipse(box.center(), radii);
    else if (arc.pieStart && arc.pieEnd)
        filling.fillPath(arcPath(box, arc, true));
    applyShape(outline, filling, pen, fill);
}

void ImageSurface::drawText(QPointF topLeft, const QString &text, const TextState &state)
{
    const QFont font = crisp(state.font);
    QPainter painter(&image_);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &image_);
    painter.translate(std::floor(topLeft.x() + 0.5), std::floor(topLeft.y() + 0.5));
    painter.rotate(-state.angle);
    if (!state.transparent)
        painter.fillRect(QRectF(QPointF(0, 0), textSize(text, state.font)), QColor::fromRgb(state.background));
    painter.setPen(QColor::fromRgb(state.color));
    painter.drawText(QPointF(0, metrics.ascent()), text);
}

void ImageSurface::drawPicture(const QImage &picture, QPointF destTopLeft, QSizeF destSize, const QRect &source,
                               quint32 rop, QRgb brush)
{
    const QRect src = source.intersected(picture.rect());
    const int w = int(std::lround(destSize.width())), h = int(std::lround(destSize.height()));
    if (src.isEmpty() || w == 0 || h == 0)
        return;
    const QPoint at = pixelAt(destTopLeft + QPointF(std::min(w, 0), std::min(h, 0)));
    // The whole picture needs no copy of its own before it is scaled.
    const QImage scaled = (src == picture.rect() ? picture : picture.copy(src))
                              .scaled(std::abs(w), std::abs(h), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .mirrored(w < 0, h < 0);
    if (rop == kSrcCopy) {
        // An icon, a cursor or a GIF with a transparent colour is drawn
        // through its mask, as a printed page draws it: what lies under its
        // transparent pixels stays.
        QPainter painter(&image_);
        painter.setCompositionMode(scaled.hasAlphaChannel() ? QPainter::CompositionMode_SourceOver
                                                            : QPainter::CompositionMode_Source);
        painter.drawImage(at, scaled);
    } else {
        const QImage part = scaled.convertToFormat(QImage::Format_RGB32);
        applyRop3(rop, part, image_, at, brush);
    }
}

std::optional<QRgb> ImageSurface::pixel(QPointF at) const
{
    const QPoint p = pixelAt(at);
    if (!image_.rect().contains(p))
        return std::nullopt;
    return image_.pixel(p);
}

QSizeF ImageSurface::textSize(const QString &text, const QFont &font) const
{
    const QFontMetricsF metrics(crisp(font), &image_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace orv
