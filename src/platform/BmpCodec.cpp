#include "platform/BmpCodec.h"

#include <QtEndian>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>

namespace orv {
namespace {

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

constexpr int kFileHeaderSize = 14;

// Little-endian reads that report running off the end instead of doing it.
class Bytes {
  public:
    explicit Bytes(QByteArrayView d) : d_(d) {}
    qsizetype size() const { return d_.size(); }
    bool has(qint64 pos, qint64 n) const { return pos >= 0 && n >= 0 && pos + n <= d_.size(); }
    const uchar *at(qint64 pos) const { return reinterpret_cast<const uchar *>(d_.data()) + pos; }
    quint16 u16(qint64 pos) const { return qFromLittleEndian<quint16>(at(pos)); }
    quint32 u32(qint64 pos) const { return qFromLittleEndian<quint32>(at(pos)); }
    qint32 i32(qint64 pos) const { return qFromLittleEndian<qint32>(at(pos)); }

  private:
    QByteArrayView d_;
};

// One colour channel described by a bit-field mask, scaled to 0..255.
struct Channel {
    int shift = 0;
    int bits = 0;
    quint32 mask = 0;

    explicit Channel(quint32 m = 0) : shift(m ? std::countr_zero(m) : 0), bits(std::popcount(m)), mask(m) {}
    int value(quint32 px) const
    {
        if (bits == 0)
            return 0;
        const quint32 v = (px & mask) >> shift;
        return bits >= 8 ? int(v >> (bits - 8)) : int(v * 255 / ((1u << bits) - 1));
    }
};

struct Header {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bpp = 0;
    quint32 compression = Rgb;
    std::array<quint32, 3> masks{};
    qint64 paletteOffset = 0;
    int paletteEntry = 4;
    int paletteCount = 0;
    qint64 pixelOffset = 0;
};

using Palette = std::array<QRgb, 256>;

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
        h.paletteEntry = 3;
        h.paletteOffset = info + 12;
        h.paletteCount = h.bpp <= 8 ? 1 << h.bpp : 0;
        return {};
    }
    if (infoSize < 40 || !b.has(info, infoSize))
        return QStringLiteral("unknown or truncated info header");
    h.width = b.i32(info + 4);
    const qint32 height = b.i32(info + 8);
    h.topDown = height < 0;
    h.height = height == INT_MIN ? 0 : std::abs(height);
    h.bpp = b.u16(info + 14);
    h.compression = b.u32(info + 16);
    const quint32 clrUsed = b.u32(info + 32);
    h.paletteOffset = info + infoSize;
    if (h.compression == BitFields || h.compression == AlphaBitFields) {
        // Masks live in the larger headers, or follow the 40-byte one.
        const qint64 at = infoSize >= 52 ? info + 40 : info + infoSize;
        if (!b.has(at, 12))
            return QStringLiteral("truncated bit-field masks");
        for (int i = 0; i < 3; ++i)
            h.masks[i] = b.u32(at + 4 * i);
        if (infoSize < 52)
            h.paletteOffset += h.compression == AlphaBitFields ? 16 : 12;
    }
    if (h.bpp <= 8)
        h.paletteCount = clrUsed == 0 || clrUsed > (1u << h.bpp) ? 1 << h.bpp : int(clrUsed);
    return {};
}

QString validate(const Header &h, const Bytes &b)
{
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxBmpSide || h.height > kMaxBmpSide ||
        qint64(h.width) * h.height > kMaxBmpPixels)
        return QStringLiteral("absurd size %1 x %2").arg(h.width).arg(h.height);
    const bool depthOk = h.bpp == 1 || h.bpp == 4 || h.bpp == 8 || h.bpp == 16 || h.bpp == 24 || h.bpp == 32;
    if (!depthOk)
        return QStringLiteral("unsupported depth %1").arg(h.bpp);
    const bool rle = h.compression == Rle8 || h.compression == Rle4;
    if (h.compression == Rle8 && h.bpp != 8)
        return QStringLiteral("RLE8 needs 8 bits");
    if (h.compression == Rle4 && h.bpp != 4)
        return QStringLiteral("RLE4 needs 4 bits");
    if (rle && h.topDown)
        return QStringLiteral("run-length data cannot be top-down");
    const bool fields = h.compression == BitFields || h.compression == AlphaBitFields;
    if (fields && h.bpp != 16 && h.bpp != 32)
        return QStringLiteral("bit fields need 16 or 32 bits");
    if (!rle && !fields && h.compression != Rgb)
        return QStringLiteral("unsupported compression %1").arg(h.compression);
    if (h.pixelOffset < h.paletteOffset || h.pixelOffset >= b.size())
        return QStringLiteral("pixel data offset out of range");
    return {};
}

Palette readPalette(const Bytes &b, const Header &h)
{
    Palette pal;
    pal.fill(qRgb(0, 0, 0));
    for (int i = 0; i < h.paletteCount; ++i) {
        const qint64 at = h.paletteOffset + qint64(i) * h.paletteEntry;
        if (!b.has(at, 3) || at + 3 > h.pixelOffset)
            break;
        const uchar *p = b.at(at);
        pal[i] = qRgb(p[2], p[1], p[0]);
    }
    return pal;
}

QRgb *imageRow(QImage &img, const Header &h, int fileRow)
{
    const int y = h.topDown ? fileRow : h.height - 1 - fileRow;
    return reinterpret_cast<QRgb *>(img.scanLine(y));
}

void decodeRow(const uchar *src, QRgb *dst, const Header &h, const Palette &pal)
{
    const int w = h.width;
    switch (h.bpp) {
    case 1:
        for (int x = 0; x < w; ++x)
            dst[x] = pal[(src[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 4:
        for (int x = 0; x < w; ++x)
            dst[x] = pal[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
        break;
    case 8:
        for (int x = 0; x < w; ++x)
            dst[x] = pal[src[x]];
        break;
    case 24:
        for (int x = 0; x < w; ++x, src += 3)
            dst[x] = 0xFF000000u | (quint32(src[2]) << 16) | (quint32(src[1]) << 8) | src[0];
        break;
    }
}

void decodeMaskedRow(const uchar *src, QRgb *dst, const Header &h)
{
    std::array<quint32, 3> masks = h.masks;
    if (h.compression == Rgb)
        masks = h.bpp == 16 ? std::array<quint32, 3>{0x7C00, 0x03E0, 0x001F}
                            : std::array<quint32, 3>{0xFF0000, 0x00FF00, 0x0000FF};
    const Channel r(masks[0]), g(masks[1]), bl(masks[2]);
    for (int x = 0; x < h.width; ++x) {
        const quint32 px =
            h.bpp == 16 ? qFromLittleEndian<quint16>(src + 2 * x) : qFromLittleEndian<quint32>(src + 4 * x);
        dst[x] = qRgb(r.value(px), g.value(px), bl.value(px));
    }
}

QString decodeUncompressed(const Bytes &b, const Header &h, const Palette &pal, QImage &img)
{
    const qint64 stride = ((qint64(h.width) * h.bpp + 31) / 32) * 4;
    if (!b.has(h.pixelOffset, stride * h.height))
        return QStringLiteral("pixel data truncated");
    for (int row = 0; row < h.height; ++row) {
        const uchar *src = b.at(h.pixelOffset + row * stride);
        if (h.bpp == 16 || h.bpp == 32)
            decodeMaskedRow(src, imageRow(img, h, row), h);
        else
            decodeRow(src, imageRow(img, h, row), h, pal);
    }
    return {};
}

// Run-length data: a cursor that clips what falls outside the bitmap and
// reports whether the stream ran out before its end-of-bitmap mark.
class RleDecoder {
  public:
    RleDecoder(const Bytes &b, const Header &h, const Palette &pal, QImage &img)
        : b_(b), h_(h), pal_(pal), img_(img), pos_(h.pixelOffset)
    {
    }

    QString run()
    {
        while (y_ < h_.height) {
            if (!b_.has(pos_, 2))
                return QStringLiteral("run-length data truncated");
            const uchar count = *b_.at(pos_), value = *b_.at(pos_ + 1);
            pos_ += 2;
            if (count > 0)
                encodedRun(count, value);
            else if (value == 0)
                nextLine();
            else if (value == 1)
                return {};
            else if (value == 2) {
                if (!b_.has(pos_, 2))
                    return QStringLiteral("run-length delta truncated");
                x_ += *b_.at(pos_);
                y_ += *b_.at(pos_ + 1);
                pos_ += 2;
            } else if (!absoluteRun(value))
                return QStringLiteral("run-length literal truncated");
        }
        return {}; // rows past the top are dropped, as Windows does
    }

  private:
    void nextLine()
    {
        x_ = 0;
        ++y_;
    }

    void put(int index)
    {
        if (x_ < h_.width && y_ < h_.height)
            reinterpret_cast<QRgb *>(img_.scanLine(h_.height - 1 - y_))[x_] = pal_[index];
        ++x_;
    }

    void encodedRun(int count, uchar value)
    {
        for (int i = 0; i < count; ++i)
            put(h_.bpp == 8 ? value : ((i & 1) ? value & 0xF : value >> 4));
    }

    bool absoluteRun(int count)
    {
        const qint64 bytes = h_.bpp == 8 ? count : (count + 1) / 2;
        const qint64 padded = bytes + (bytes & 1);
        if (!b_.has(pos_, bytes))
            return false;
        const uchar *src = b_.at(pos_);
        for (int i = 0; i < count; ++i)
            put(h_.bpp == 8 ? src[i] : ((i & 1) ? src[i / 2] & 0xF : src[i / 2] >> 4));
        pos_ += std::min(padded, b_.size() - pos_);
        return true;
    }

    const Bytes &b_;
    const Header &h_;
    const Palette &pal_;
    QImage &img_;
    qint64 pos_;
    int x_ = 0;
    int y_ = 0;
};

PictureResult corrupt(const QString &why)
{
    return PictureResult::failure(PictureError::Corrupt, why);
}

} // namespace

PictureResult decodeBmp(QByteArrayView data)
{
    const Bytes b(data);
    if (!b.has(0, kFileHeaderSize + 4) || data[0] != 'B' || data[1] != 'M')
        return PictureResult::failure(PictureError::NotAPicture, QStringLiteral("no bitmap signature"));
    Header h;
    QString why = readInfoHeader(b, h);
    h.pixelOffset = b.u32(10);
    if (why.isEmpty())
        why = validate(h, b);
    if (!why.isEmpty())
        return corrupt(why);
    const Palette pal = readPalette(b, h);
    QImage img(h.width, h.height, QImage::Format_RGB32);
    if (img.isNull())
        return corrupt(QStringLiteral("out of memory"));
    if (h.compression == Rle8 || h.compression == Rle4) {
        img.fill(pal[0]);
        why = RleDecoder(b, h, pal, img).run();
    } else {
        why = decodeUncompressed(b, h, pal, img);
    }
    return why.isEmpty() ? PictureResult::success(std::move(img)) : corrupt(why);
}

QByteArray encodeBmp24(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const qint64 stride = ((qint64(w) * 3 + 3) / 4) * 4;
    const qint64 imageSize = stride * h;
    const qint64 headers = kFileHeaderSize + 40;
    QByteArray out(headers + imageSize, '\0');
    uchar *p = reinterpret_cast<uchar *>(out.data());
    p[0] = 'B', p[1] = 'M';
    qToLittleEndian<quint32>(quint32(headers + imageSize), p + 2);
    qToLittleEndian<quint32>(quint32(headers), p + 10);
    uchar *info = p + kFileHeaderSize;
    qToLittleEndian<quint32>(40, info);
    qToLittleEndian<qint32>(w, info + 4);
    qToLittleEndian<qint32>(h, info + 8);
    qToLittleEndian<quint16>(1, info + 12);
    qToLittleEndian<quint16>(24, info + 14);
    qToLittleEndian<quint32>(quint32(imageSize), info + 20);
    qToLittleEndian<qint32>(2835, info + 24);
    qToLittleEndian<qint32>(2835, info + 28);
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
