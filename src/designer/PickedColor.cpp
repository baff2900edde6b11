/*
 * Turns a colour or a picture pixel into the picked-colour state: the colour as given, the plain
 * colour it resolves to, and that colour's three channels.
 */
#include "designer/PickedColor.h"
#include "designer/PixelArray.h"

#include <cmath>

namespace orv {

PickedColorState PickCurrentColor(BgrColor color)
{
    PickedColorState picked;
    picked.PickedColor = qint32(color.value);
    // The sign bit marks a system colour or the invalid pixel; only its low byte chooses the
    // system colour.
    picked.PickedRGB =
        picked.PickedColor < 0 ? qint32(systemColor(picked.PickedColor & 0xFF).value) : picked.PickedColor;
    picked.PickedRed = picked.PickedRGB & 0xFF;
    // For 0x00336699 the channels come out as red 0x99, green 0x66 and blue 0x33.
    picked.PickedGreen = (picked.PickedRGB / 256) & 0xFF;
    picked.PickedBlue = (picked.PickedRGB / 65536) & 0xFF;
    return picked;
}

PickedColorState PickCurrentColor(const QImage &picture, QPointF at)
{
    // nearbyint follows the current rounding mode, which by default rounds halves to even, so 2.5
    // gives pixel 2.
    const QPoint pixel(int(std::nearbyint(at.x())), int(std::nearbyint(at.y())));
    if (!picture.valid(pixel))
        return PickCurrentColor(BgrColor(quint32(kInvalidPixel)));
    return PickCurrentColor(BgrColor::fromQColor(picture.pixelColor(pixel)));
}

} // namespace orv
