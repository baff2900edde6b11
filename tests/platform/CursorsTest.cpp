/*
 * Builds cursor, icon and animated-cursor files byte by byte in little-endian order. It checks
 * that the reader takes their pictures, hot spots, frame sequences and rates. It also checks that
 * the reader refuses files whose declared sizes, counts or indexes disagree with their contents or
 * pass a size limit. The Cursors singleton must set, step and restore the application's override
 * cursor. The fixture restores that cursor after each test so none is left for the next.
 */
#include "platform/Cursors.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace orv {
namespace {

void put16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

void put32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

// A one-image .cur (type 2) or .ico (type 1), 32 bits a pixel, all one colour.
QByteArray curFile(int size, QPoint hot, QRgb colour = 0xFF102030, quint16 type = 2)
{
    // A 40-byte bitmap header, one plane, 32 bits and six zero fields, then the pixels and an
    // all-zero mask whose rows are padded to 32 bits: for size 16 that is 4 bytes a row, 64 in
    // all.
    QByteArray bmp;
    put32(bmp, 40);
    put32(bmp, size);
    put32(bmp, size * 2); // colour rows and mask rows
    put16(bmp, 1);
    put16(bmp, 32);
    for (int i = 0; i < 6; ++i)
        put32(bmp, 0);
    for (int i = 0; i < size * size; ++i)
        put32(bmp, colour);
    bmp.append(QByteArray(((size + 31) / 32) * 4 * size, '\0'));

    // Reserved 0, the type and one image, then the directory entry; char(size) keeps only the low
    // byte, so 256 is written as 0, and the picture starts at 22, past the 6-byte header and
    // 16-byte entry.
    QByteArray file;
    put16(file, 0);
    put16(file, type);
    put16(file, 1);
    file.append(char(size)).append(char(size)).append('\0').append('\0');
    put16(file, quint16(hot.x()));
    put16(file, quint16(hot.y()));
    put32(file, quint32(bmp.size()));
    put32(file, 22);
    return file + bmp;
}

// A RIFF chunk: four-byte id, body length, body, and after an odd body a pad byte that the length
// does not count.
QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    QByteArray c = id;
    put32(c, quint32(body.size()));
    c += body;
    if (body.size() % 2)
        c.append('\0');
    return c;
}

QByteArray dwords(std::initializer_list<quint32> values)
{
    QByteArray b;
    for (quint32 v : values)
        put32(b, v);
    return b;
}

struct AniParts {
    quint32 frames = 2;
    quint32 steps = 3;
    quint32 rate = 6;
    quint32 flags = 3; // icon frames, with sequence
    QByteArray rateChunk = chunk("rate", dwords({6, 12, 30}));
    QByteArray seqChunk = chunk("seq ", dwords({0, 1, 0}));
    int iconsPresent = 2;
    QByteArray icon; // every frame's file; small distinct cursors when empty
};

QByteArray aniFile(const AniParts &p)
{
    // Nine dwords, 36 bytes, the first of them that size; frames, steps, rate and flags come from
    // the parts.
    const QByteArray anih = chunk("anih", dwords({36, p.frames, p.steps, 8, 8, 32, 1, p.rate, p.flags}));
    QByteArray fram = "fram";
    for (int i = 0; i < p.iconsPresent; ++i)
        fram += chunk("icon", p.icon.isEmpty() ? curFile(8, {i, i}, 0xFF000000u | quint32(i * 0x40)) : p.icon);
    const QByteArray body = "ACON" + anih + p.rateChunk + p.seqChunk + chunk("LIST", fram);
    QByteArray file = "RIFF";
    // The RIFF size counts everything after itself: ACON and the chunks, not RIFF or the size
    // field.
    put32(file, quint32(body.size()));
    return file + body;
}

// A one-image .cur whose picture is a PNG of the given side, one colour.
QByteArray pngCurFile(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(0xFF336699);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray file;
    put16(file, 0);
    put16(file, 2);
    put16(file, 1);
    file.append(char(side)).append(char(side)).append('\0').append('\0');
    // Hot spot x and y, two 16-bit zeros written as one dword.
    put32(file, 0); // hot spot 0, 0
    put32(file, quint32(png.size()));
    put32(file, 22);
    return file + png;
}

class CursorsTest : public ::testing::Test {
  protected:
    ~CursorsTest() override { Cursors::instance().restore(); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

TEST_F(CursorsTest, ReadsCursorAndIconHotSpots)
{
    const auto cur = Cursors::load(write("drop.cur", curFile(16, {3, 12})));
    ASSERT_TRUE(cur);
    ASSERT_EQ(cur->frames.size(), 1);
    EXPECT_EQ(cur->frames[0].hotSpot, QPoint(3, 12));
    EXPECT_EQ(cur->frames[0].image.size(), QSize(16, 16));
    EXPECT_EQ(cur->frames[0].image.pixel(5, 5), 0xFF102030u);
    EXPECT_FALSE(cur->animated());

    const auto ico = Cursors::load(write("pen.ico", curFile(16, {0, 0}, 0xFF102030, 1)));
    ASSERT_TRUE(ico);
    // The reader does not take an icon's hot spot from the file but uses its centre: 8, 8 for 16 x
    // 16, not the 0, 0 written.
    EXPECT_EQ(ico->frames[0].hotSpot, QPoint(8, 8));
}

TEST_F(CursorsTest, ReadsAnimatedCursorWithSequenceAndRates)
{
    const auto ani = readAniCursor(aniFile({}));
    ASSERT_TRUE(ani);
    EXPECT_EQ(ani->frames.size(), 2);
    EXPECT_EQ(ani->steps, (QList<int>{0, 1, 0}));
    EXPECT_EQ(ani->jiffies, (QList<int>{6, 12, 30}));
    EXPECT_EQ(ani->frames[1].hotSpot, QPoint(1, 1));

    AniParts plain;
    plain.steps = 2;
    // Flags 1 is icon frames without a sequence: the steps play the frames in order, and with no
    // rate chunk each step takes the header's rate of 6.
    plain.flags = 1;
    plain.rateChunk.clear();
    plain.seqChunk.clear();
    const auto inOrder = readAniCursor(aniFile(plain));
    ASSERT_TRUE(inOrder);
    EXPECT_EQ(inOrder->steps, (QList<int>{0, 1}));
    EXPECT_EQ(inOrder->jiffies, (QList<int>{6, 6}));
}

TEST_F(CursorsTest, RejectsInconsistentFiles)
{
    struct Case {
        const char *what;
        std::function<void(AniParts &)> change;
        std::function<void(QByteArray &)> damage;
    };
    // Offset 16 is the anih size field, after RIFF, its size, ACON and anih at 4 bytes each;
    // offset 4 is the RIFF size, set 8 past its body; icon + 10 is the low byte of the first
    // frame's type field, set to 7.
    const Case cases[] = {
        {"more frames declared than present", [](AniParts &p) { p.frames = 3; }, {}},
        {"fewer frames declared than present", [](AniParts &p) { p.frames = 1; }, {}},
        {"zero frames", [](AniParts &p) { p.frames = 0, p.iconsPresent = 0; }, {}},
        {"zero steps", [](AniParts &p) { p.steps = 0; }, {}},
        {"sequence beyond the frames",
         [](AniParts &p) {
             p.seqChunk = chunk("seq ", dwords({0, 2, 1}));
         },
         {}},
        {"rate list shorter than the steps",
         [](AniParts &p) {
             p.rateChunk = chunk("rate", dwords({6, 6}));
         },
         {}},
        {"sequence flag without sequence", [](AniParts &p) { p.seqChunk.clear(); }, {}},
        {"steps differ from frames without sequence",
         [](AniParts &p) {
             p.flags = 1;
             p.seqChunk.clear();
         },
         {}},
        {"raw bitmap frames", [](AniParts &p) { p.flags = 2; }, {}},
        {"chunk size past the end", {}, [](QByteArray &f) { qToLittleEndian<quint32>(0x7FFFFFF0, f.data() + 16); }},
        {"RIFF size past the end",
         {},
         [](QByteArray &f) { qToLittleEndian<quint32>(quint32(f.size()), f.data() + 4); }},
        {"cut short", {}, [](QByteArray &f) { f.chop(40); }},
        {"broken frame", {}, [](QByteArray &f) { f[f.indexOf("icon") + 10] = 7; }},
    };
    // Each case either changes the parts before they are built or damages the built bytes, and
    // both the byte reader and the file loader must refuse the result.
    for (const Case &c : cases) {
        AniParts parts;
        if (c.change)
            c.change(parts);
        QByteArray file = aniFile(parts);
        if (c.damage)
            c.damage(file);
        EXPECT_FALSE(readAniCursor(file)) << c.what;
        EXPECT_FALSE(Cursors::load(write("bad.ani", file))) << c.what;
    }
}

TEST_F(CursorsTest, RejectsBrokenCursorFiles)
{
    QByteArray pastTheEnd = curFile(16, {1, 1});
    // Offset 14 is the image's byte count in the directory entry, after the 6-byte header and 8
    // bytes of size, colours and hot spot.
    qToLittleEndian<quint32>(5000, pastTheEnd.data() + 14);
    EXPECT_FALSE(readCursorImage(pastTheEnd));
    EXPECT_FALSE(readCursorImage(curFile(16, {16, 2}))); // hot spot outside the picture
    // 30 bytes keep the 22 of header and entry but only 8 of the bitmap header.
    EXPECT_FALSE(readCursorImage(curFile(16, {1, 1}).left(30)));
    EXPECT_FALSE(Cursors::load(dir.filePath("missing.cur")));
}

// A frame is at most 256 x 256 and an animated cursor's frames together at
// most 256 such, checked before anything is decoded: a few kilobytes of
// compressed frames must not take gigabytes.
TEST_F(CursorsTest, RefusesPicturesLargerThanACursor)
{
    const struct {
        const char *name;
        QByteArray file;
        bool ok;
    } cursors[] = {
        {"bitmap 256", curFile(256, {0, 0}), true},
        {"bitmap 257", curFile(257, {0, 0}), false},
        {"PNG 256", pngCurFile(256), true},
        {"PNG 1024", pngCurFile(1024), false},
    };
    for (const auto &c : cursors)
        EXPECT_EQ(readCursorImage(c.file).has_value(), c.ok) << c.name;

    AniParts large;
    large.icon = pngCurFile(1024);
    EXPECT_FALSE(readAniCursor(aniFile(large)));
    AniParts many;
    // 257 frames of 256 x 256 each pass alone but together exceed the limit; 4 of the same are
    // accepted, so it is the count that is refused.
    many.frames = many.steps = 257;
    many.iconsPresent = 257;
    many.flags = 1;
    many.rateChunk.clear();
    many.seqChunk.clear();
    many.icon = pngCurFile(256);
    EXPECT_FALSE(readAniCursor(aniFile(many)));
    many.frames = many.steps = many.iconsPresent = 4;
    EXPECT_TRUE(readAniCursor(aniFile(many))) << "the same frames in a reasonable number";
}

TEST_F(CursorsTest, AppliesAsTheProgramsOverrideCursorAndRestores)
{
    Cursors &cursors = Cursors::instance();
    const auto cur = Cursors::load(write("drop.cur", curFile(16, {3, 12})));
    ASSERT_TRUE(cur);
    cursors.apply(*cur);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(3, 12));
    EXPECT_FALSE(cursors.isAnimating());

    // A second cursor replaces the first instead of stacking on it.
    const auto ani = readAniCursor(aniFile({}));
    ASSERT_TRUE(ani);
    cursors.apply(*ani);
    EXPECT_TRUE(cursors.isAnimating());
    // Rates are in jiffies of a sixtieth of a second: the first step's 6 gives 100 ms, the next
    // one's 12 gives 200.
    EXPECT_EQ(cursors.intervalMs(), 100);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 0));
    cursors.nextStep();
    EXPECT_EQ(cursors.frame(), 1);
    EXPECT_EQ(cursors.intervalMs(), 200);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(1, 1));
    // Steps wrap: from step 1, two more go to 2 and then back to 0 of the three.
    cursors.nextStep();
    cursors.nextStep();
    EXPECT_EQ(cursors.step(), 0);

    cursors.restore();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(cursors.isAnimating());
    cursors.restore(); // a second restore must not pop someone else's cursor
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace orv
