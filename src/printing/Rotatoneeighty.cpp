/*
 * Draws text turned by an angle on a Canvas. It rebuilds the surface's font as a font record sized
 * in device pixels, then turns that record back into a QFont for textOut. setDevice captures the
 * scale origin and the pixels per scale unit, which ScaleXToPixels and ScaleYToPixels use to map
 * CurrentX and CurrentY. The record is refilled on every PrintFlipText from the surface's current
 * font and angle.
 */
#include "printing/Rotatoneeighty.h"

#include "platform/Canvas.h"
#include "platform/VbRuntime.h"

#include <QFontMetricsF>

namespace orv {
namespace {

constexpr quint8 kDefaultCharSet = 1;
// A large probe size makes the ratio of cell height to em size more precise.
constexpr int kProbePixels = 1000;

// The cell height of a family (ascent and descent) per pixel of its em.
double cellPerEm(const QFont &font)
{
    QFont probe = font;
    probe.setPixelSize(kProbePixels);
    return QFontMetricsF(probe).height() / kProbePixels;
}

} // namespace

void Rotatoneeighty::setDevice(Canvas &objDevice)
{
    device_ = &objDevice;
    originX_ = objDevice.scaleLeft();
    originY_ = objDevice.scaleTop();
    const QSize pixels = objDevice.surface().deviceSize();
    // Example: a surface 1000 pixels wide with scale width 10000 gives 0.1. With scale left 0, x
    // 5000 then maps to pixel 500.
    pixelsPerUnitX_ = pixels.width() / objDevice.scaleWidth();
    pixelsPerUnitY_ = pixels.height() / objDevice.scaleHeight();
}

qint32 Rotatoneeighty::ScaleXToPixels(double x) const
{
    return vb::CLng((x - originX_) * pixelsPerUnitX_);
}

qint32 Rotatoneeighty::ScaleYToPixels(double y) const
{
    return vb::CLng((y - originY_) * pixelsPerUnitY_);
}

void Rotatoneeighty::fillFontRecord(const QFont &font)
{
    // The face name and its terminating zero, cut to the record's 32 bytes.
    const QByteArray face = font.family().toLatin1() + '\0';
    font_.lfFaceName = face.left(32).leftJustified(32, '\0');
    // The cell height in device pixels. Example: at 300 dpi, 10 points gives 41.67, which CLng
    // rounds to 42.
    font_.lfHeight = vb::CLng(device_->surface().dotsPerInch() * font.pointSizeF() / 72.0);
    font_.lfItalic = font.italic() ? 1 : 0;
    font_.lfCharSet = kDefaultCharSet;
    font_.lfWeight = font.weight();
    // Both angles are in tenths of a degree, so 180 becomes 1800.
    font_.lfEscapement = font_.lfOrientation = angle_ * 10;
}

// The record's font, sized for the surface: its cell is lfHeight device pixels.
QFont Rotatoneeighty::turnedFont() const
{
    QFont font(QString::fromLatin1(font_.lfFaceName.constData(), qstrnlen(font_.lfFaceName.constData(), 32)));
    font.setWeight(QFont::Weight(font_.lfWeight));
    font.setItalic(font_.lfItalic != 0);
    // Dividing the cell height by the family's cell per em gives the em size, so the drawn cell
    // matches lfHeight.
    const double emPixels = font_.lfHeight / cellPerEm(font);
    font.setPointSizeF(emPixels * 72.0 / device_->surface().dotsPerInch());
    return font;
}

void Rotatoneeighty::PrintFlipText(const QString &sText)
{
    if (!device_)
        return;
    fillFontRecord(device_->font());
    // A font that rounds to no height draws nothing.
    if (font_.lfHeight <= 0)
        return;
    device_->textOut(QPointF(ScaleXToPixels(device_->currentX()), ScaleYToPixels(device_->currentY())), sText,
                     turnedFont(), angle_);
}

} // namespace orv
