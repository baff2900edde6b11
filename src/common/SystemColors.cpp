/*
 * Keeps the desktop's button colours in globals and fits light-grey button pictures to them.
 * LoadSystemColors must run before RecolorPicture. RecolorPicture copies a picture box's image,
 * recolours it with recolorImage in the stored face and shadow colours, and paints it back over
 * the box's whole scale area.
 */
#include "common/SystemColors.h"

#include "platform/Canvas.h"
#include "platform/ImageSurface.h"

#include <algorithm>

namespace orv {

BgrColor BtnFaceColor;
BgrColor BtnShadowColor;
BgrColor BtnHighlightColor;
BgrColor BtnDkShadowColor;
BgrColor BtnLightColor;

void LoadSystemColors()
{
    BtnFaceColor = systemColor(15);
    BtnShadowColor = systemColor(16);
    BtnHighlightColor = systemColor(20);
    BtnDkShadowColor = systemColor(21);
    BtnLightColor = systemColor(22);
}

std::optional<BgrColor> QBColorValue(int index)
{
    return qbColor(index);
}

void recolorImage(QImage &image, int height, int width, int mode, BgrColor face, BgrColor shadow)
{
    if (mode != RecolorToFace && mode != RecolorDisabled)
        return;
    // Other formats become RGB32 so that each scan line can be read as 32-bit QRgb values.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    const QRgb grey = qRgb(0xC0, 0xC0, 0xC0);
    const QRgb faceRgb = face.toRgb();
    const QRgb shadowRgb = shadow.toRgb();
    // The bounds are inclusive and clamped to the image: width 16 on a 16-pixel-wide image gives
    // lastX 15, and a negative size skips the loop.
    const int lastX = std::min(width, image.width() - 1);
    const int lastY = std::min(height, image.height() - 1);
    for (int y = 0; y <= lastY; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x <= lastX; ++x) {
            // Alpha is forced to full so that a pixel matches light grey whatever its alpha.
            const QRgb pixel = line[x] | 0xFF000000u;
            if (mode == RecolorToFace && pixel == grey)
                line[x] = faceRgb;
            else if (mode == RecolorDisabled && pixel != grey && pixel != faceRgb)
                line[x] = shadowRgb;
        }
    }
}

void RecolorPicture(Canvas &picture, int height, int width, int mode)
{
    const auto *surface = dynamic_cast<const ImageSurface *>(&picture.surface());
    if (!surface)
        return;
    QImage image = surface->image();
    recolorImage(image, height, width, mode, BtnFaceColor, BtnShadowColor);
    picture.paintPicture(image, QPointF(picture.scaleLeft(), picture.scaleTop()),
                         QSizeF(picture.scaleWidth(), picture.scaleHeight()));
}

} // namespace orv
