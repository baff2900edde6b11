/*
 * Implements CanvasSurface by adding one RecordedCall per drawing call to calls_, keeping no
 * pixels. Each call stores a fixed operation name and its arguments as QVariants in order, with
 * pen and fill states flattened by penArgs and fillArgs at the end. RecordedCall::toString renders
 * the arguments with argText so tests can compare text. Only textSize computes anything, measuring
 * fonts against a 1x1 image set to the surface's resolution.
 */
#include "platform/RecordingSurface.h"

#include <QFontMetricsF>
#include <QStringList>

namespace orv {
namespace {

QVariantList penArgs(const PenState &pen)
{
    // The order is colour, width, style, mode; style and mode are stored as ints so they print and
    // compare as numbers.
    return {pen.color, pen.width, int(pen.style), int(pen.mode)};
}

QVariantList fillArgs(const FillState &fill)
{
    return {fill.color, int(fill.style)};
}

QString argText(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QPointF:
        // Example: QPointF(1.5, 2) gives "(1.5,2)".
        return QStringLiteral("(%1,%2)").arg(v.toPointF().x()).arg(v.toPointF().y());
    case QMetaType::QSizeF:
    case QMetaType::QSize:
        // A QSize goes through toSizeF too, so QSize(3, 4) gives "3x4".
        return QStringLiteral("%1x%2").arg(v.toSizeF().width()).arg(v.toSizeF().height());
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QStringLiteral("[%1,%2 %3x%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::UInt:
        // Example: 0xFF00FF00u gives "#ff00ff00", always eight hex digits.
        return QStringLiteral("#%1").arg(v.toUInt(), 8, 16, QLatin1Char('0'));
    default:
        // Other types use QVariant::toString, which gives an empty string for a type it cannot
        // convert.
        return v.toString();
    }
}

} // namespace

QString RecordedCall::toString() const
{
    QStringList parts;
    for (const QVariant &a : args)
        parts << argText(a);
    // Example: "clear" with 0xFF000000u gives "clear #ff000000"; a call with no arguments ends in
    // a blank.
    return op + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
}

RecordingSurface::RecordingSurface(QSize size, double dotsPerInch)
    : size_(size), dpi_(dotsPerInch), metricsDevice_(1, 1, QImage::Format_RGB32)
{
    // Example: 96 dpi / 0.0254 = 3779.53, rounded to 3780 dots per metre rather than truncated to
    // 3779.
    const int dotsPerMetre = int(std::lround(dotsPerInch / 0.0254));
    metricsDevice_.setDotsPerMeterX(dotsPerMetre);
    metricsDevice_.setDotsPerMeterY(dotsPerMetre);
}

void RecordingSurface::resize(QSize size, QRgb background)
{
    // deviceSize reports the new size from here on; the background is only recorded.
    size_ = size;
    record(QStringLiteral("resize"), {size, background});
}

void RecordingSurface::clear(QRgb color)
{
    record(QStringLiteral("clear"), {color});
}

void RecordingSurface::drawPixel(QPointF at, const PenState &pen)
{
    record(QStringLiteral("pixel"), QVariantList{at} + penArgs(pen));
}

void RecordingSurface::drawLine(QPointF from, QPointF to, const PenState &pen)
{
    record(QStringLiteral("line"), QVariantList{from, to} + penArgs(pen));
}

void RecordingSurface::drawBox(QPointF corner1, QPointF corner2, const PenState &pen, const FillState &fill)
{
    record(QStringLiteral("box"), QVariantList{corner1, corner2} + penArgs(pen) + fillArgs(fill));
}

void RecordingSurface::drawEllipse(QPointF centre, QSizeF radii, const ArcSpan &arc, const PenState &pen,
                                   const FillState &fill)
{
    // A whole ellipse records no angles, so its argument list is four entries shorter than an
    // arc's.
    const QVariantList span = arc.whole ? QVariantList{} : QVariantList{arc.start, arc.end, arc.pieStart, arc.pieEnd};
    record(QStringLiteral("ellipse"), QVariantList{centre, radii} + span + penArgs(pen) + fillArgs(fill));
}

void RecordingSurface::drawText(QPointF topLeft, const QString &text, const TextState &state)
{
    QVariantList args{topLeft, text, state.color, state.transparent, state.font.family(), state.font.pointSizeF()};
    // An unrotated text leaves the angle out, giving six arguments.
    if (state.angle != 0)
        args << state.angle;
    record(QStringLiteral("text"), std::move(args));
}

void RecordingSurface::drawPicture(const QImage &picture, QPointF destTopLeft, QSizeF destSize, const QRect &source,
                                   quint32 rop, QRgb)
{
    // Only the picture's size is recorded, not its pixels; the brush is not recorded.
    record(QStringLiteral("picture"), {picture.size(), destTopLeft, destSize, source, rop});
}

QSizeF RecordingSurface::textSize(const QString &text, const QFont &font) const
{
    // Measured against metricsDevice_, so sizes follow the surface's dots per inch rather than any
    // screen's.
    const QFontMetricsF metrics(font, &metricsDevice_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace orv
