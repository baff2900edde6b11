/*
 * Tests reading and writing palette files. A file is a row of 48-byte slots followed by a name
 * record, and each value in a slot is a little-endian tag followed by a length and caption bytes
 * or by a 32-bit colour. decodePalette turns bytes into a Palette; encodePalette returns bytes, or
 * nothing when a name or caption is too long, and can write over the bytes of an older file.
 * readPaletteFile and writePaletteFile add the disk. The palette carried in the program resources
 * serves as the reference layout.
 */
#include "icons/PaletteFile.h"
#include "common/FileHelpers.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QFile>
#include <QtEndian>

namespace orv::test {
namespace {

QByteArray carriedPalette()
{
    // Resources must be enabled before resourceData is asked; a missing resource gives an empty
    // array, which then fails the size check.
    useProgramResources();
    return resourceData(119, QStringLiteral("CUSTOM")).value_or(QByteArray());
}

QByteArray record(const QByteArray &file, int n)
{
    // Records count from 1: n = 1 is bytes 0 to 47 and n = 381 starts at 18240.
    return file.mid((n - 1) * 48, 48);
}

// A cell record: caption, back colour, fore colour.
QByteArray cellRecord(const QByteArray &caption, quint32 back, quint32 fore)
{
    // Tag 8, caption length, caption, tag 3, back colour, tag 3, fore colour, all numbers
    // little-endian; caption "123" gives 2+2+3+2+4+2+4 = 19 bytes.
    QByteArray r;
    auto put16 = [&r](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        r.append(b, 2);
    };
    auto put32 = [&r](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        r.append(b, 4);
    };
    put16(8);
    put16(quint16(caption.size()));
    r.append(caption);
    put16(3);
    put32(back);
    put16(3);
    put32(fore);
    return r;
}

TEST(PaletteFileTest, TheCarriedPaletteHoldsTheLayoutItsReadersExpect)
{
    const QByteArray file = carriedPalette();
    // 18304 = 381 x 48 + 16, the last 16 bytes being the name record compared next.
    ASSERT_EQ(file.size(), 18304);
    EXPECT_EQ(record(file, 1).left(24), QByteArray::fromHex("0800080031353036393935310300FFF2E5000300FFF2E500"));
    EXPECT_EQ(file.mid(18288), QByteArray::fromHex("080008005A75722D45646F7200000000"));
    EXPECT_EQ(record(file, 381), QByteArray(48, '\0'));

    const Palette palette = decodePalette(file);
    EXPECT_EQ(palette.name, QStringLiteral("Zur-Edor"));
    // Cells 0 to 14 fall from 255, 242, 229 by 7 in each channel.
    for (int i = 0; i < 15; ++i) {
        // For i = 14 this gives 157 | 144<<8 | 131<<16 = 8622237, the value checked just below.
        const qint32 expected = (255 - 7 * i) | (242 - 7 * i) << 8 | (229 - 7 * i) << 16;
        EXPECT_EQ(palette.cells[size_t(i)], (PaletteCell{QString::number(expected), expected, expected})) << i;
    }
    EXPECT_EQ(palette.cells[14].back, 8622237);
    // From cell 15 on, the captions take a different written form from the decimal one of the
    // first cells; both forms are pinned.
    EXPECT_EQ(palette.cells[15], (PaletteCell{QStringLiteral("&H001A2734&"), 1713972, 1713972}));
    EXPECT_EQ(palette.cells[120], (PaletteCell{QStringLiteral("&H00FFFFFF&"), 0xFFFFFF, 0xFFFFFF}));
    // Every 76th cell, from 75 to 379, has no caption and is white.
    for (int hidden : {75, 151, 227, 303, 379})
        EXPECT_EQ(palette.cells[size_t(hidden)], (PaletteCell{QString(), 0xFFFFFF, 0xFFFFFF})) << hidden;

    // Written into a new file unchanged, it is the carried file byte for byte.
    EXPECT_EQ(encodePalette(palette), file);
}

TEST(PaletteFileTest, DamagedRecordsReadAsEmptyWithoutReadingPastThem)
{
    // good is 19 bytes long; cut short, it makes the cases whose file ends inside a record.
    const QByteArray good = cellRecord("123", 0x2ABCDEF, 0x2ABCDEF);
    // Ending inside the fore colour keeps the caption and back colour but reads fore as 0; in
    // "unknown tag second", byte 5 is the low byte of the first colour tag, so "9" survives while
    // both colours read 0.
    const struct {
        const char *name;
        QByteArray bytes;
        bool fileEndsThere;
        PaletteCell expected;
    } cases[] = {
        {"whole record", good, false, {QStringLiteral("123"), 0x2ABCDEF, 0x2ABCDEF}},
        {"file ends inside the fore colour", good.left(good.size() - 1), true, {QStringLiteral("123"), 0x2ABCDEF, 0}},
        {"file ends inside the caption", good.left(6), true, {}},
        {"no record at all", {}, true, {}},
        {"caption longer than the record", QByteArray::fromHex("08002D00") + QByteArray(44, 'x'), false, {}},
        {"caption longer than a cell's", cellRecord(QByteArray(33, 'x'), 1, 1).left(48), false, {}},
        {"unknown tag first", QByteArray::fromHex("0200") + good.mid(2), false, {}},
        {"unknown tag second", cellRecord("9", 5, 5).replace(5, 1, "\x05"), false, {QStringLiteral("9"), 0, 0}},
        {"empty values", QByteArray::fromHex("000000000000"), false, {}},
        {"empty caption, colours follow",
         QByteArray::fromHex("0000") + good.mid(7),
         false,
         {QString(), 0x2ABCDEF, 0x2ABCDEF}},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        QByteArray file = tc.bytes;
        // Cases that end the file stop inside record 1; the others are padded with 0xFF to 48
        // bytes, so record 2 starts at its fixed offset.
        if (!tc.fileEndsThere) {
            // The next record holds a cell of its own, which the damage must not reach.
            file.append(QByteArray(48 - file.size(), '\xFF'));
            file.append(cellRecord("7", 7, 7));
        }
        const Palette palette = decodePalette(file);
        EXPECT_EQ(palette.cells[0], tc.expected);
        // Damage in record 1 must leave record 2 whole; when the file ends early, the later cells
        // stay empty.
        EXPECT_EQ(palette.cells[1], tc.fileEndsThere ? PaletteCell{} : (PaletteCell{QStringLiteral("7"), 7, 7}));
        // With no name record, cell 379 and the name read empty.
        EXPECT_EQ(palette.cells[379], PaletteCell{});
        EXPECT_EQ(palette.name, QString());
    }
}

TEST(PaletteFileTest, WritingOverAFileKeepsWhatItDoesNotWrite)
{
    Palette palette = decodePalette(carriedPalette());
    palette.name = QStringLiteral("Mine");
    // The random flag is kept in the stored colours: 5 | kRandomColorFlag is written as 0x2000005.
    palette.cells[0] = {QStringLiteral("5"), 5 | kRandomColorFlag, 5 | kRandomColorFlag};

    const QByteArray fresh = *encodePalette(palette);
    // 381 slots of 48 bytes, then 12 bytes of name record for the four characters of "Mine".
    EXPECT_EQ(fresh.size(), 381 * 48 + 8 + 4);
    EXPECT_EQ(record(fresh, 1).left(17), cellRecord("5", 0x2000005, 0x2000005));

    QByteArray longer(20000, '\x5A');
    // Writing over a 20000-byte file keeps its length and replaces only the bytes that the palette
    // covers.
    const QByteArray over = *encodePalette(palette, longer);
    ASSERT_EQ(over.size(), 20000);
    EXPECT_EQ(over.mid(18288 + 12), longer.mid(18288 + 12)); // after the name record
    EXPECT_EQ(record(over, 381), QByteArray(48, '\x5A'));
    // Record 1 takes 17 bytes for caption "5"; its other 31 keep the old filler.
    EXPECT_EQ(record(over, 1).mid(17), QByteArray(31, '\x5A')); // a record's unused tail
    EXPECT_EQ(decodePalette(over).cells[0], palette.cells[0]);
    EXPECT_EQ(decodePalette(over).name, QStringLiteral("Mine"));

    // Names of up to 40 characters encode and 41 do not; a 33-character caption also makes the
    // whole encode fail.
    palette.name = QString(41, u'n');
    EXPECT_FALSE(encodePalette(palette));
    palette.name = QString(40, u'n');
    EXPECT_TRUE(encodePalette(palette));
    palette.cells[7].caption = QString(33, u'c');
    EXPECT_FALSE(encodePalette(palette));
}

TEST(PaletteFileTest, SampleFilesRead)
{
    const std::optional<Palette> standard =
        readPaletteFile(testDataPath(QStringLiteral("fuzz/palettefile/Stdpal.ovcp")));
    ASSERT_TRUE(standard);
    // The sample standard file, read and then encoded again, gives exactly the carried bytes.
    EXPECT_EQ(encodePalette(*standard), carriedPalette());
    const std::optional<Palette> random = readPaletteFile(testDataPath(QStringLiteral("fuzz/palettefile/Random.ovcp")));
    ASSERT_TRUE(random);
    EXPECT_EQ(random->name, QStringLiteral("Random"));
    // In the random sample, every cell has the flag set and a caption that is its screen colour in
    // decimal.
    for (const PaletteCell &cell : random->cells) {
        EXPECT_TRUE(cell.back & kRandomColorFlag);
        EXPECT_EQ(cell.caption, QString::number(paletteScreenColor(cell.back)));
    }
}

class PaletteFileWriteTest : public PlatformFixture {};

TEST_F(PaletteFileWriteTest, AFailedSaveLeavesTheOldFileWhole)
{
    const QByteArray old(30000, '\x11');
    const QString path = writeFile(tempPath(QStringLiteral("p/old.ovcp")), old);
    Palette palette;
    palette.name = QString(41, u'n');
    // The failed encode writes nothing, so the old 30000 bytes stay; a non-empty return is the
    // error text.
    EXPECT_FALSE(writePaletteFile(path, palette).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);

    // A missing folder, or a path that is itself a folder, also returns error text.
    EXPECT_FALSE(writePaletteFile(tempPath(QStringLiteral("missing/new.ovcp")), Palette{}).isEmpty());
    EXPECT_FALSE(writePaletteFile(tempPath(QStringLiteral("p")), Palette{}).isEmpty()); // a folder

    palette.name = QStringLiteral("ok");
    EXPECT_TRUE(writePaletteFile(path, palette).isEmpty());
    EXPECT_EQ(readPaletteFile(path)->name, QStringLiteral("ok"));
    // Reading a file that does not exist gives no palette.
    EXPECT_FALSE(readPaletteFile(tempPath(QStringLiteral("p/none.ovcp"))));
}

} // namespace
} // namespace orv::test
