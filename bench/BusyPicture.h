#pragma once

#include <QImage>

namespace orv::bench {

// A picture with something in every pixel, as a scanned cover has, so that
// PDFs, files and archives have the size of real ones.
inline QImage busyPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    return image;
}

} // namespace orv::bench
