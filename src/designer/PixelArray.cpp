#include "designer/PixelArray.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr qint32 kInvalidPixel = -1;

qint32 colourLong(QRgb rgb)
{
    return qint32(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

} // namespace

qint32 GetRed(qint32 colour)
{
    // Truncating remainder, so the invalid pixel keeps its sign.
    return colour % 256;
}

qint32 GetGreen(qint32 colour)
{
    // The mask keeps the top byte too, which makes the invalid pixel negative.
    const qint32 masked = qint32(quint32(colour) & 0xFF00FF00u);
    return qint32(std::nearbyint(masked / 256.0));
}

qint32 GetBlue(qint32 colour)
{
    return qint32(std::nearbyint((colour & 0xFF0000) / 65536.0));
}

PixelArray LoadPixelArray(const QImage &picture, const std::function<void(int)> &columnDone)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    PixelArray array;
    array.width_ = rgb.width();
    array.height_ = rgb.height();
    array.values_.resize(qsizetype(array.width_ + 1) * (array.height_ + 1) * 3);

    const qint32 outside[3] = {GetRed(kInvalidPixel), GetGreen(kInvalidPixel), GetBlue(kInvalidPixel)};
    for (int x = 0; x <= array.width_; ++x) {
        qint32 *out = array.values_.data() + array.index(x, 0);
        for (int y = 0; y <= array.height_; ++y, out += 3) {
            if (x < array.width_ && y < array.height_) {
                const qint32 c = colourLong(reinterpret_cast<const QRgb *>(rgb.constScanLine(y))[x]);
                out[0] = GetRed(c);
                out[1] = GetGreen(c);
                out[2] = GetBlue(c);
            } else {
                std::copy(outside, outside + 3, out);
            }
        }
        if (columnDone)
            columnDone(x);
    }
    return array;
}

} // namespace orv
