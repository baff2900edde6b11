#include "platform/QtPictureReader.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace orv {

namespace {
bool tooLarge(QSize size, qint64 maxPixels)
{
    return qint64(size.width()) * size.height() > maxPixels;
}
} // namespace

qint64 maxPixelsForData(qint64 dataBytes, qint64 limit)
{
    return std::min(limit, std::max(kFreePixels, kMaxPixelsPerByte * dataBytes));
}

PictureResult readPictureWithQt(const QByteArray &data, const char *format, qint64 limit)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readPictureWithQt(buffer, data.size(), format, limit);
}

PictureResult readPictureWithQt(QIODevice &device, qint64 dataBytes, const char *format, qint64 limit)
{
    const qint64 maxPixels = maxPixelsForData(dataBytes, limit);
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(false);
    // Qt's own limit, in megabytes of 32-bit pixels, stops the formats that
    // do not tell their size before decoding.
    reader.setAllocationLimit(int(maxPixels * 4 / (1024 * 1024)) + 1);
    if (tooLarge(reader.size(), maxPixels))
        return PictureResult::failure(PictureError::Corrupt, QStringLiteral("picture too large"));
    QImage image = reader.read();
    if (image.isNull())
        return PictureResult::failure(PictureError::Corrupt, reader.errorString());
    if (tooLarge(image.size(), maxPixels))
        return PictureResult::failure(PictureError::Corrupt, QStringLiteral("picture too large"));
    return PictureResult::success(std::move(image));
}

} // namespace orv
