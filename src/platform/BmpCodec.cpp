/*
 * Checks a bitmap file's headers and, for run-length data, walks the stream itself before handing
 * the bytes to Qt's reader, so that a damaged or absurdly sized file is refused as corrupt instead
 * of being read. checkHeaders reads the info header into a Header, then validate weighs the
 * declared size, depth and compression against the file's length; checkBmpHeaders runs only that
 * step on a file's first bytes. decodeBmp adds checkRunLengths, which records in a RunCoverage
 * which pixels the stream writes, so that once Qt has decoded the picture the pixels it skipped
 * can be set to black. encodeBmp24 goes the other way and writes an uncompressed 24-bit file.
 */
#include "platform/BmpCodec.h"

#include "platform/QtPictureReader.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace orv {
namespace {

enum BmpCompression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

// The file header holds the signature, the file size at offset 2 and the pixel data's offset at
// 10; the info header starts right after it.
constexpr int kFileHeaderSize = 14;

// Little-endian reads that report running off the end instead of doing it.
class Bytes {
  public:
    explicit Bytes(QByteArrayView d) : d_(d) {}
    qsizetype size() const { return d_.size(); }
    // Every read is to be preceded by has(); the sum is 64-bit, so a position taken from a 32-bit
    // field cannot wrap.
    bool has(qint64 pos, qint64 n) const { return pos >= 0 && n >= 0 && pos + n <= d_.size(); }
    const uchar *at(qint64 pos) const { return reinterpret_cast<const uchar *>(d_.data()) + pos; }
    quint16 u16(qint64 pos) const { return qFromLittleEndian<quint16>(at(pos)); }
    quint32 u32(qint64 pos) const { return qFromLittleEndian<quint32>(at(pos)); }
    qint32 i32(qint64 pos) const { return qFromLittleEndian<qint32>(at(pos)); }

  private:
    QByteArrayView d_;
};

// Filled by readInfoHeader and checkHeaders; the sign of a negative height is kept in topDown, and
// validate requires width and height to be positive.
struct Header {
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bpp = 0;
    quint32 compression = Rgb;
    qint64 headersEnd = 0;
    qint64 pixelOffset = 0;
};

// The size field at offset 14 can be read because checkHeaders has already checked 18 bytes. A
// 12-byte header carries only 16-bit width, height and depth, so compression stays Rgb and the
// rows stay bottom-up.
QString readInfoHeader(const Bytes &b, Header &h)
{
    const quint32 infoSize = b.u32(kFileHeaderSize);
    const qint64 info = kFileHeaderSize;
    if (infoSize == 12) {
        if (!b.has(info, 12))
            return QStringLiteral("truncated header");
        h.width = b.u16(info + 4);
        h.height = b.u16(info + 6);
        h.bpp = b.u16(info + 10);
        h.headersEnd = info + 12;
        return {};
    }
    if (infoSize < 40 || !b.has(info, infoSize))
        return QStringLiteral("unknown or truncated info header");
    h.width = b.i32(info + 4);
    const qint64 height = b.i32(info + 8);
    // A negative height marks rows stored top-down; the 64-bit abs cannot overflow even for the
    // most negative 32-bit value.
    h.topDown = height < 0;
    h.height = std::abs(height);
    h.bpp = b.u16(info + 14);
    h.compression = b.u32(info + 16);
    h.headersEnd = info + infoSize;
    return {};
}

bool isRle(const Header &h)
{
    return h.compression == Rle8 || h.compression == Rle4;
}

QString validate(const Header &h, qint64 fileSize)
{
    // Both dimensions fit in 32 bits, so their 64-bit product cannot overflow before the limit is
    // checked.
    if (h.width <= 0 || h.height <= 0 || h.width * h.height > kMaxPicturePixels)
        return QStringLiteral("absurd size %1 x %2").arg(h.width).arg(h.height);
    const bool depthOk = h.bpp == 1 || h.bpp == 4 || h.bpp == 8 || h.bpp == 16 || h.bpp == 24 || h.bpp == 32;
    if (!depthOk)
        return QStringLiteral("unsupported depth %1").arg(h.bpp);
    if (h.compression == Rle8 && h.bpp != 8)
        return QStringLiteral("RLE8 needs 8 bits");
    if (h.compression == Rle4 && h.bpp != 4)
        return QStringLiteral("RLE4 needs 4 bits");
    if (isRle(h) && h.topDown)
        return QStringLiteral("run-length data cannot be top-down");
    const bool fields = h.compression == BitFields || h.compression == AlphaBitFields;
    if (fields && h.bpp != 16 && h.bpp != 32)
        return QStringLiteral("bit fields need 16 or 32 bits");
    if (!isRle(h) && !fields && h.compression != Rgb)
        return QStringLiteral("unsupported compression %1").arg(h.compression);
    // At least one byte of pixel data must follow the headers.
    if (h.pixelOffset < h.headersEnd || h.pixelOffset >= fileSize)
        return QStringLiteral("pixel data offset out of range");
    const qint64 dataBytes = fileSize - h.pixelOffset;
    if (isRle(h)) {
        // Run-length data has no fixed size, so the declared picture is bounded by the bytes left:
        // at most kMaxPixelsPerByte pixels per byte, though a picture of up to kFreePixels passes
        // whatever the data.
        if (h.width * h.height > std::max(kFreePixels, kMaxPixelsPerByte * dataBytes))
            return QStringLiteral("absurd size %1 x %2 for %3 bytes").arg(h.width).arg(h.height).arg(dataBytes);
        return {};
    }
    // Rows are padded to four bytes: a 5-pixel 24-bit row is (120 + 31) / 32 * 4 = 16 bytes, 15 of
    // pixels and one of padding.
    const qint64 stride = ((h.width * h.bpp + 31) / 32) * 4;
    if (stride * h.height > dataBytes)
        return QStringLiteral("pixel data truncated");
    return {};
}

// Which pixels a run-length stream writes; the rows count from the bottom,
// as the stream does.
class RunCoverage {
  public:
    // One flag per pixel; row y, counted from the bottom, starts at y * width.
    RunCoverage(qint64 width, qint64 height) : width_(width), written_(std::size_t(width * height), false) {}
    void mark(qint64 x, qint64 y, qint64 end)
    {
        // A jump may leave y equal to the height; such a row marks nothing, and neither does a
        // negative one. Callers keep end within the width.
        if (y < 0 || y * width_ >= qint64(written_.size()))
            return;
        for (; x < end; ++x)
            written_[std::size_t(y * width_ + x)] = true;
    }
    bool written(qint64 x, qint64 y) const { return written_[std::size_t(y * width_ + x)]; }

  private:
    qint64 width_;
    std::vector<bool> written_;
};

// Walks run-length data without drawing it: the stream must end with its
// end-of-bitmap mark or fill the picture, and no jump may leave the picture.
// Column and row are 64-bit and bounded after each step, so no file can
// make them wrap. Records which pixels the stream writes.
QString checkRunLengths(const Bytes &b, const Header &h, RunCoverage &coverage)
{
    // The loop also ends when y reaches the height, through end-of-line marks or a jump to the top
    // edge, and that counts as a filled picture.
    qint64 pos = h.pixelOffset, x = 0, y = 0;
    while (y < h.height) {
        if (!b.has(pos, 2))
            return QStringLiteral("run-length data truncated");
        const uchar count = *b.at(pos), value = *b.at(pos + 1);
        pos += 2;
        // An encoded run: count pixels of one value, clipped at the right edge.
        if (count > 0) {
            const qint64 end = std::min(x + count, h.width);
            coverage.mark(x, y, end);
            x = end;
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return {};
        } else if (value == 2) {
            if (!b.has(pos, 2))
                return QStringLiteral("run-length delta truncated");
            x += *b.at(pos);
            y += *b.at(pos + 1);
            pos += 2;
            // A jump may land exactly on the right or top edge, but not past it.
            if (x > h.width || y > h.height)
                return QStringLiteral("run-length jump leaves the picture");
        } else {
            // An absolute run of value pixels: one byte each at 8 bits, two to a byte at 4 bits,
            // padded to an even length. A 4-bit run of 5 pixels takes (5 + 1) / 2 = 3 bytes plus 1
            // of padding, so pos moves 4.
            const qint64 bytes = h.bpp == 8 ? value : (value + 1) / 2;
            if (!b.has(pos, bytes))
                return QStringLiteral("run-length literal truncated");
            pos += bytes + (bytes & 1);
            const qint64 end = std::min(x + value, h.width);
            coverage.mark(x, y, end);
            x = end;
        }
    }
    return {}; // rows past the top are dropped, as Windows does
}

// Qt's reader leaves the pixels a stream skips (by a jump, an early end of
// line or of the bitmap) as whatever the memory held; they read as black.
void blackenSkippedPixels(QImage &image, const RunCoverage &coverage)
{
    // Image rows count from the top and coverage rows from the bottom: in a 4-row picture, image
    // row 0 is stream row 3. Writing QRgb relies on the 32-bit format decodeBmp converts to first.
    const int height = image.height();
    for (int row = 0; row < height; ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int x = 0; x < image.width(); ++x)
            if (!coverage.written(x, height - 1 - row))
                line[x] = qRgb(0, 0, 0);
    }
}

PictureResult corrupt(const QString &why)
{
    return PictureResult::failure(PictureError::Corrupt, why);
}

// The headers, and the picture they declare weighed against the file's size.
PictureResult checkHeaders(const Bytes &b, qint64 fileSize, Header &h)
{
    // Eighteen bytes cover the file header and the info header's size field, which readInfoHeader
    // reads without a check.
    if (!b.has(0, kFileHeaderSize + 4) || *b.at(0) != 'B' || *b.at(1) != 'M')
        return PictureResult::failure(PictureError::NotAPicture, QStringLiteral("no bitmap signature"));
    QString why = readInfoHeader(b, h);
    // The offset is read whether or not the info header was read, but only validate uses it.
    h.pixelOffset = b.u32(10);
    if (why.isEmpty())
        why = validate(h, fileSize);
    return why.isEmpty() ? PictureResult::success({}) : corrupt(why);
}

} // namespace

// The Header stays local to the call, so the caller only learns whether the file is worth reading.
// Extents are weighed against fileSize, not against head, which may hold only the first bytes.
PictureResult checkBmpHeaders(QByteArrayView head, qint64 fileSize)
{
    Header h;
    return checkHeaders(Bytes(head), fileSize, h);
}

PictureResult decodeBmp(QByteArrayView data)
{
    const Bytes b(data);
    Header h;
    if (PictureResult checked = checkHeaders(b, data.size(), h); !checked.ok())
        return checked;
    std::optional<RunCoverage> coverage;
    if (isRle(h)) {
        coverage.emplace(h.width, h.height);
        const QString why = checkRunLengths(b, h, *coverage);
        if (!why.isEmpty())
            return corrupt(why);
    }
    // fromRawData wraps data without copying, so the bytes must stay alive until Qt's reader
    // returns.
    PictureResult result = readPictureWithQt(QByteArray::fromRawData(data.data(), data.size()), "bmp");
    if (result.ok())
        result.image = result.image.convertToFormat(QImage::Format_RGB32);
    // Blackening needs Qt's picture to be the size the header declared, because the coverage was
    // recorded for that size.
    if (result.ok() && coverage && result.image.size() == QSize(int(h.width), int(h.height)))
        blackenSkippedPixels(result.image, *coverage);
    return result;
}

QByteArray encodeBmp24(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Rows round up to four bytes: 5 pixels take (15 + 3) / 4 * 4 = 16 bytes. The buffer starts
    // zero-filled, so the padding stays zero.
    const qint64 stride = ((qint64(w) * 3 + 3) / 4) * 4;
    const qint64 imageSize = stride * h;
    const qint64 headers = kFileHeaderSize + 40;
    QByteArray out(headers + imageSize, '\0');
    uchar *p = reinterpret_cast<uchar *>(out.data());
    p[0] = 'B', p[1] = 'M';
    // With 14 + 40 header bytes, the pixels start at offset 54.
    qToLittleEndian<quint32>(quint32(headers + imageSize), p + 2);
    qToLittleEndian<quint32>(quint32(headers), p + 10);
    uchar *info = p + kFileHeaderSize;
    qToLittleEndian<quint32>(40, info);
    qToLittleEndian<qint32>(w, info + 4);
    qToLittleEndian<qint32>(h, info + 8);
    // One plane and 24 bits. The compression field at offset 16 stays zero (uncompressed), and the
    // image size goes at 20.
    qToLittleEndian<quint16>(1, info + 12);
    qToLittleEndian<quint16>(24, info + 14);
    qToLittleEndian<quint32>(quint32(imageSize), info + 20);
    qToLittleEndian<qint32>(2835, info + 24);
    qToLittleEndian<qint32>(2835, info + 28);
    // File rows go bottom-up, so file row y takes image line h - 1 - y, and each pixel is stored
    // as blue, green, red.
    for (int y = 0; y < h; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(img.constScanLine(h - 1 - y));
        uchar *dst = p + headers + y * stride;
        for (int x = 0; x < w; ++x, dst += 3) {
            dst[0] = uchar(qBlue(src[x]));
            dst[1] = uchar(qGreen(src[x]));
            dst[2] = uchar(qRed(src[x]));
        }
    }
    return out;
}

} // namespace orv
