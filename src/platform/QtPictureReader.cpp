/*
 * Decodes pictures through QImageReader under a pixel limit that grows with the size of the
 * compressed data. Both entry points prepare the reader with limitReader, which turns off format
 * sniffing and sets Qt's allocation limit. They then finish in readCurrentImage, which checks the
 * announced size, decodes, and checks the decoded size again. readIconWithQt first peeks at the
 * icon directory without consuming the device and collects each frame's size and bit depth. It
 * then moves the reader to the frame nearestIconFrame picks before decoding.
 */
#include "platform/QtPictureReader.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace orv {

namespace {
bool tooLarge(QSize size, qint64 maxPixels)
{
    // The product is taken in 64 bits so large dimensions cannot overflow int. An unknown size,
    // QSize(-1, -1), gives 1 and passes, leaving such formats to the later checks.
    return qint64(size.width()) * size.height() > maxPixels;
}
} // namespace

qint64 maxPixelsForData(qint64 dataBytes, qint64 limit)
{
    // At least kFreePixels whatever the data's size, otherwise kMaxPixelsPerByte per byte, and
    // never above limit.
    return std::min(limit, std::max(kFreePixels, kMaxPixelsPerByte * dataBytes));
}

PictureResult readPictureWithQt(const QByteArray &data, const char *format, qint64 limit)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readPictureWithQt(buffer, data.size(), format, limit);
}

namespace {

// Qt's reader set up for a format that is never guessed, under its limit.
void limitReader(QImageReader &reader, qint64 maxPixels)
{
    reader.setDecideFormatFromContent(false);
    // Qt's own limit, in megabytes of 32-bit pixels, stops the formats that
    // do not tell their size before decoding.
    reader.setAllocationLimit(int(maxPixels * 4 / (1024 * 1024)) + 1);
}

PictureResult readCurrentImage(QImageReader &reader, qint64 maxPixels)
{
    // The announced size costs only the header, so an oversized picture is refused before any
    // pixel is decoded.
    if (tooLarge(reader.size(), maxPixels))
        return PictureResult::failure(PictureError::Corrupt, QStringLiteral("picture too large"));
    QImage image = reader.read();
    if (image.isNull())
        return PictureResult::failure(PictureError::Corrupt, reader.errorString());
    // Checked again for formats that announced no size before decoding.
    if (tooLarge(image.size(), maxPixels))
        return PictureResult::failure(PictureError::Corrupt, QStringLiteral("picture too large"));
    return PictureResult::success(std::move(image));
}

// An icon file's directory: a 6-byte header, then 16 bytes a frame with its
// bits per pixel at byte 6 (a cursor keeps its hot spot there instead).
constexpr qint64 kIconDirectoryHead = 6;
constexpr qint64 kIconDirectoryEntry = 16;
constexpr int kMostIconFrames = 256;

int iconDirectoryBits(const QByteArray &directory, int frame, const char *format)
{
    // Example: frame 2 reads bytes 6 + 32 + 6 = 44 and 45, low byte first. A "cur" file or a
    // directory too short for the frame gives 0 (not told).
    const qint64 at = kIconDirectoryHead + frame * kIconDirectoryEntry + 6;
    if (qstrcmp(format, "ico") != 0 || directory.size() < at + 2)
        return 0;
    return uchar(directory[at]) | uchar(directory[at + 1]) << 8;
}

} // namespace

PictureResult readPictureWithQt(QIODevice &device, qint64 dataBytes, const char *format, qint64 limit)
{
    QImageReader reader(&device, format);
    const qint64 maxPixels = maxPixelsForData(dataBytes, limit);
    limitReader(reader, maxPixels);
    return readCurrentImage(reader, maxPixels);
}

int nearestIconFrame(const QList<IconFrame> &frames, QSize target)
{
    const auto rank = [target](const IconFrame &frame) {
        const QSize size = frame.size;
        const int offSize = std::abs(size.width() - target.width()) + std::abs(size.height() - target.height());
        // Tuples compare left to right: a smaller distance wins (negated so larger is better),
        // then a larger area, then more bits. The strict > below keeps the earlier frame on a full
        // tie. Example: for target 32x32, frames 24x24 and 40x40 are both 16 off, and 40x40 wins
        // by area.
        return std::tuple(-offSize, qint64(size.width()) * size.height(), frame.bitsPerPixel);
    };
    int best = -1;
    for (int i = 0; i < frames.size(); ++i)
        if (best < 0 || rank(frames[i]) > rank(frames[best]))
            best = i;
    return best;
}

PictureResult readIconWithQt(QIODevice &device, qint64 dataBytes, const char *format, QSize target)
{
    // peek leaves the device's position unchanged, so the reader below still starts at the file's
    // first byte; at most 6 + 256 * 16 = 4102 bytes are looked at.
    const QByteArray directory = device.peek(kIconDirectoryHead + kMostIconFrames * kIconDirectoryEntry);
    QImageReader reader(&device, format);
    const qint64 maxPixels = maxPixelsForData(dataBytes);
    limitReader(reader, maxPixels);
    QList<IconFrame> frames;
    const int count = std::min(reader.imageCount(), kMostIconFrames);
    // The loop stops at the first frame the reader cannot reach, so each index in frames is also
    // the reader's image number.
    for (int i = 0; i < count && reader.jumpToImage(i); ++i)
        frames.append({reader.size(), iconDirectoryBits(directory, i, format)});
    if (!frames.isEmpty())
        reader.jumpToImage(nearestIconFrame(frames, target));
    return readCurrentImage(reader, maxPixels);
}

} // namespace orv
