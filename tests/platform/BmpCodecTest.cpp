#include "platform/BmpCodec.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace orv {
namespace {

// Assembles a bitmap file by hand: file header, 40-byte info header, palette
// (BGR0 entries) and the given pixel bytes, so each test states its exact bytes.
QByteArray makeBmp(int width, int height, int bpp, quint32 compression, const QList<QRgb> &palette,
                   const QByteArray &pixels)
{
    QByteArray out(54, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, out.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, out.data() + at); };
    out[0] = 'B';
    out[1] = 'M';
    put32(10, 54 + 4 * palette.size());
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, quint16(bpp));
    put32(30, compression);
    put32(46, quint32(palette.size()));
    for (QRgb c : palette)
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    out.append(pixels);
    put32(2, quint32(out.size()));
    return out;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

const QRgb R = qRgb(255, 0, 0), G = qRgb(0, 255, 0), B = qRgb(0, 0, 255), K = qRgb(0, 0, 0), W = qRgb(255, 255, 255);

// Pixels of an image row by row from the top.
QList<QRgb> pixelsOf(const QImage &img)
{
    QList<QRgb> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.append(img.pixel(x, y));
    return out;
}

TEST(BmpCodec, TwentyFourBitRoundTripGivesTheSameBytes)
{
    QImage img(3, 2, QImage::Format_RGB32); // 9 bytes a row: padding needed
    const QRgb colours[] = {R, G, B, qRgb(1, 2, 3), W, K};
    for (int i = 0; i < 6; ++i)
        img.setPixel(i % 3, i / 3, colours[i]);

    const QByteArray first = encodeBmp24(img);
    ASSERT_EQ(first.size(), 54 + 2 * 12);
    EXPECT_EQ(qFromLittleEndian<quint16>(first.constData() + 28), 24);
    EXPECT_EQ(qFromLittleEndian<qint32>(first.constData() + 38), 2835);
    EXPECT_EQ(first.mid(54, 3), bytes({3, 2, 1})) << "bottom row comes first, stored blue-green-red";

    const PictureResult read = decodeBmp(first);
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    EXPECT_EQ(pixelsOf(read.image), pixelsOf(img));
    EXPECT_EQ(encodeBmp24(read.image), first);
}

struct DecodeCase {
    const char *name;
    QByteArray file;
    QList<QRgb> expected;
};

QByteArray topDown(QByteArray file)
{
    qToLittleEndian<qint32>(-qFromLittleEndian<qint32>(file.constData() + 22), file.data() + 22);
    return file;
}

TEST(BmpCodec, ReadsEachDepthAndEncodingToKnownPixels)
{
    const QList<QRgb> pal2 = {K, W};
    const QList<QRgb> pal4 = {K, R, G, B};
    const DecodeCase cases[] = {
        {"1 bit", makeBmp(3, 2, 1, 0, pal2, bytes({0x40, 0, 0, 0, 0xA0, 0, 0, 0})), {W, K, W, K, W, K}},
        {"4 bit", makeBmp(3, 2, 4, 0, pal4, bytes({0x12, 0x30, 0, 0, 0x33, 0x10, 0, 0})), {B, B, R, R, G, B}},
        {"8 bit", makeBmp(2, 2, 8, 0, pal4, bytes({1, 2, 0, 0, 3, 0, 0, 0})), {B, K, R, G}},
        {"8 bit top-down", topDown(makeBmp(2, 2, 8, 0, pal4, bytes({1, 2, 0, 0, 3, 0, 0, 0}))), {R, G, B, K}},
        {"index past the palette is black", makeBmp(1, 1, 8, 0, pal4, bytes({200, 0, 0, 0})), {K}},
        // Five bits widen by shifting: full intensity reads as 248.
        {"16 bit 5-5-5", makeBmp(2, 1, 16, 0, {}, bytes({0x00, 0x7C, 0x1F, 0x00})), {qRgb(248, 0, 0), qRgb(0, 0, 248)}},
        {"32 bit", makeBmp(1, 1, 32, 0, {}, bytes({3, 2, 1, 0})), {qRgb(1, 2, 3)}},
        // RLE8: a run of two, an odd literal of three (padded), end of line,
        // a delta of one right and one up, one pixel, end of bitmap.
        {"RLE8",
         makeBmp(5, 3, 8, 1, pal4, bytes({2, 1, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 1, 1, 1, 3, 0, 1})),
         {K, B, K, K, K, K, K, K, K, K, R, R, R, G, B}},
        // RLE4: a run of three alternating nibbles, end of line, a literal of
        // three nibbles (two bytes, no padding), end of bitmap.
        {"RLE4", makeBmp(3, 2, 4, 2, pal4, bytes({3, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1})), {B, G, R, R, G, R}},
        {"RLE run past the row end is clipped", makeBmp(2, 1, 8, 1, pal4, bytes({5, 2, 0, 1})), {G, G}},
        // Pixels the stream never writes are black, whatever the palette's
        // first colour (the reader underneath leaves them undefined).
        {"RLE8 skipped pixels are black",
         makeBmp(3, 2, 8, 1, {W, R}, bytes({0, 2, 1, 1, 1, 1, 0, 1})),
         {K, R, K, K, K, K}},
    };
    for (const auto &c : cases) {
        const PictureResult r = decodeBmp(c.file);
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.detail.toStdString();
        EXPECT_EQ(r.image.format(), QImage::Format_RGB32) << c.name;
        EXPECT_EQ(pixelsOf(r.image), c.expected) << c.name;
    }
}

TEST(BmpCodec, DamagedFilesFailCleanly)
{
    const QList<QRgb> pal4 = {K, R, G, B};
    QByteArray absurd = makeBmp(1, 1, 24, 0, {}, bytes({1, 2, 3, 0}));
    qToLittleEndian<qint32>(200000, absurd.data() + 18);
    qToLittleEndian<qint32>(200000, absurd.data() + 22);
    QByteArray farOffset = makeBmp(1, 1, 24, 0, {}, bytes({1, 2, 3, 0}));
    qToLittleEndian<quint32>(0x7FFFFFF0, farOffset.data() + 10);
    const std::pair<const char *, QByteArray> cases[] = {
        {"absurd size", absurd},
        {"zero width", makeBmp(0, 1, 24, 0, {}, bytes({0, 0, 0, 0}))},
        {"negative width", makeBmp(-4, 1, 24, 0, {}, bytes({0, 0, 0, 0}))},
        {"odd depth", makeBmp(1, 1, 7, 0, {}, bytes({0, 0, 0, 0}))},
        {"pixel offset beyond the file", farOffset},
        {"cut info header", makeBmp(1, 1, 24, 0, {}, {}).left(30)},
        {"truncated pixels", makeBmp(4, 4, 24, 0, {}, bytes({1, 2, 3}))},
        {"RLE without end of bitmap", makeBmp(2, 2, 8, 1, pal4, bytes({2, 1, 0, 0}))},
        {"RLE cut inside a run", makeBmp(2, 2, 8, 1, pal4, bytes({2}))},
        {"RLE literal longer than the data", makeBmp(8, 1, 8, 1, pal4, bytes({0, 200, 1, 2}))},
        {"RLE delta cut", makeBmp(2, 2, 8, 1, pal4, bytes({0, 2, 1}))},
        {"RLE jump past the row end", makeBmp(4, 2, 8, 1, pal4, bytes({0, 2, 5, 0, 1, 1, 0, 1}))},
        {"RLE jump past the top", makeBmp(4, 2, 8, 1, pal4, bytes({0, 2, 0, 3, 0, 1}))},
        {"RLE4 on 8 bits", makeBmp(2, 2, 8, 2, pal4, bytes({0, 1}))},
        {"top-down RLE", topDown(makeBmp(2, 2, 8, 1, pal4, bytes({0, 1})))},
        {"unknown compression", makeBmp(1, 1, 24, 9, {}, bytes({0, 0, 0, 0}))},
    };
    for (const auto &[name, file] : cases) {
        const PictureResult r = decodeBmp(file);
        EXPECT_EQ(r.error, PictureError::Corrupt) << name;
        EXPECT_TRUE(r.image.isNull()) << name;
    }
    EXPECT_EQ(decodeBmp(QByteArray("GIF89a and more bytes")).error, PictureError::NotAPicture);
    EXPECT_EQ(decodeBmp(QByteArray("BM")).error, PictureError::NotAPicture);
}

// Runs of 255 pixels on a two-pixel row: 16.8 MB of them carry the column
// past 2^31, where a 32-bit column would wrap and write before the row.
TEST(BmpCodec, RunsFarPastTheRowEndAreClipped)
{
    const qint64 runs = (qint64(1) << 31) / 255 + 2;
    QByteArray rle(runs * 2 + 2, '\0');
    for (qint64 i = 0; i < runs; ++i) {
        rle[2 * i] = char(255);
        rle[2 * i + 1] = 1;
    }
    rle[runs * 2 + 1] = 1; // end of bitmap
    const PictureResult r = decodeBmp(makeBmp(2, 1, 8, 1, {K, R}, rle));
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(pixelsOf(r.image), (QList<QRgb>{R, R}));
}

// A few bytes of run-length data cannot declare a picture of hundreds of
// megabytes; a blank picture of ordinary size still reads.
TEST(BmpCodec, RunLengthPictureTooLargeForItsDataIsRefused)
{
    const QByteArray endOfBitmap = bytes({0, 1});
    QByteArray manyLines;
    for (int i = 0; i < 78; ++i)
        manyLines.append(bytes({0, 0}));
    const struct {
        const char *name;
        QByteArray file;
        bool ok;
    } cases[] = {
        {"13056 x 2052 from 158 bytes", makeBmp(13056, 2052, 8, 1, {K}, manyLines + endOfBitmap), false},
        {"8192 x 8192 from 2 bytes", makeBmp(8192, 8192, 8, 1, {}, endOfBitmap), false},
        {"RLE4 8192 x 8192 from 2 bytes", makeBmp(8192, 8192, 4, 2, {}, endOfBitmap), false},
        {"blank 640 x 480", makeBmp(640, 480, 8, 1, {W}, endOfBitmap), true},
    };
    for (const auto &c : cases) {
        const PictureResult r = decodeBmp(c.file);
        EXPECT_EQ(r.ok(), c.ok) << c.name << ": " << r.detail.toStdString();
        EXPECT_EQ(r.error, c.ok ? PictureError::None : PictureError::Corrupt) << c.name;
    }
}

TEST(BmpCodec, UncompressedPictureOverThePixelLimitIsRefused)
{
    // 12000 x 9000 at one bit a pixel: 13.5 MB of data for 108 megapixels.
    const qint64 stride = ((12000 + 31) / 32) * 4;
    const PictureResult r = decodeBmp(makeBmp(12000, 9000, 1, 0, {K, W}, QByteArray(stride * 9000, '\0')));
    EXPECT_EQ(r.error, PictureError::Corrupt);
}

} // namespace
} // namespace orv
