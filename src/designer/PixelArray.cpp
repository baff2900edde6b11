/*
 * Splits colour longs into channels and loads a picture into a PixelArray for neighbour reads.
 */
#include "designer/PixelArray.h"

#include <cmath>

namespace orv {

qint32 GetRed(qint32 colour)
{
    // Truncating remainder, so the invalid pixel keeps its sign.
    return colour % 256;
}

qint32 GetGreen(qint32 colour)
{
    // The mask keeps the top byte too, which makes the invalid pixel negative.
    const qint32 masked = qint32(quint32(colour) & 0xFF00FF00u);
    // For a plain colour the top byte is 0 and the low byte is cleared, so the division is exact
    // and gives the green byte.
    return qint32(std::nearbyint(masked / 256.0));
}

qint32 GetBlue(qint32 colour)
{
    return qint32(std::nearbyint((colour & 0xFF0000) / 65536.0));
}

// Blue and any value that matches no case fall through to the blue split.
qint32 PixelArray::outside(Channel channel)
{
    switch (channel) {
    case Red:
        return GetRed(kInvalidPixel);
    case Green:
        return GetGreen(kInvalidPixel);
    case Blue:
        break;
    }
    return GetBlue(kInvalidPixel);
}

PixelArray LoadPixelArray(const QImage &picture, const std::function<void(int)> &columnDone)
{
    PixelArray array;
    // Only RGB32 and ARGB32 are kept as they are; both hold one QRgb per pixel, which is how at()
    // reads them.
    array.picture_ = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                         ? picture
                         : picture.convertToFormat(QImage::Format_RGB32);
    array.width_ = array.picture_.width();
    array.height_ = array.picture_.height();
    array.bits_ = array.picture_.constBits();
    array.stride_ = array.picture_.bytesPerLine();
    if (columnDone) {
        // The loop includes x equal to the width, matching the extra column the array reaches.
        for (int x = 0; x <= array.PixelArrayWidth(); ++x)
            columnDone(x);
    }
    return array;
}

} // namespace orv
