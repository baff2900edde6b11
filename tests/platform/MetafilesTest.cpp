#include "platform/Metafiles.h"

#include "platform/LoadedLibrary.h"
#include "support/LimitedChild.h"
#include "support/TemporaryFolder.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <sys/stat.h>

namespace orv {
namespace {

// Little-endian records, as the metafiles store them.
class MetafileBytes {
  public:
    MetafileBytes &u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        bytes_.append(b, 2);
        return *this;
    }
    MetafileBytes &u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        bytes_.append(b, 4);
        return *this;
    }
    QByteArray &bytes() { return bytes_; }

  private:
    QByteArray bytes_;
};

// A 100 x 50 pixel EMF holding these records between its header and its end.
QByteArray emfHolding(const QByteArray &records, quint32 count)
{
    MetafileBytes m;
    m.u32(1).u32(88);                                     // EMR_HEADER
    m.u32(0).u32(0).u32(99).u32(49);                      // bounds, device pixels
    m.u32(0).u32(0).u32(2646).u32(1323);                  // frame, 0.01 mm
    m.u32(0x464D4520).u32(0x10000).u32(0).u32(count + 2); // " EMF", version, bytes (below), records
    m.u16(2).u16(0).u32(0).u32(0).u32(0);                 // handles, reserved, description, palette
    m.u32(96).u32(96).u32(25).u32(25);                    // device: 96 pixels in 25.4 mm
    m.bytes() += records;
    m.u32(14).u32(20).u32(0).u32(16).u32(20); // EMR_EOF
    QByteArray &bytes = m.bytes();
    qToLittleEndian(quint32(bytes.size()), bytes.data() + 48);
    return bytes;
}

// One red rectangle over the whole frame.
QByteArray redRectangleRecords()
{
    MetafileBytes m;
    m.u32(39).u32(24).u32(1).u32(0).u32(0x0000FF).u32(0); // EMR_CREATEBRUSHINDIRECT, red
    m.u32(37).u32(12).u32(1);                             // EMR_SELECTOBJECT
    m.u32(43).u32(24).u32(0).u32(0).u32(99).u32(49);      // EMR_RECTANGLE
    return m.bytes();
}

QByteArray redRectangleEmf()
{
    return emfHolding(redRectangleRecords(), 3);
}

// A red bitmap of 2 x 2 pixels stretched over the whole frame.
QByteArray redBitmapEmf()
{
    MetafileBytes m;
    m.u32(81).u32(80 + 40 + 16);                   // EMR_STRETCHDIBITS
    m.u32(0).u32(0).u32(99).u32(49);               // bounds
    m.u32(0).u32(0).u32(0).u32(0).u32(2).u32(2);   // destination, source and its size
    m.u32(80).u32(40).u32(120).u32(16);            // header and bits: offsets, sizes
    m.u32(0).u32(0x00CC0020).u32(100).u32(50);     // RGB colours, SRCCOPY, destination size
    m.u32(40).u32(2).u32(2).u16(1).u16(24).u32(0); // BITMAPINFOHEADER: 24 bits, uncompressed
    m.u32(16).u32(0).u32(0).u32(0).u32(0);
    for (int row = 0; row < 2; ++row)
        m.u32(0x00FF0000).u32(0x0000FF00); // blue, green, red twice, padded to 4 bytes
    return emfHolding(m.bytes(), 1);
}

// A placeable WMF of 100 x 50 units at 96 units an inch holding these
// records, with room for this many objects, after its frame.
QByteArray wmfHolding(const QByteArray &records, quint16 objects)
{
    MetafileBytes m;
    m.u32(0x9AC6CDD7).u16(0);
    m.u16(0).u16(0).u16(100).u16(50).u16(96).u32(0);
    quint16 sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= qFromLittleEndian<quint16>(m.bytes().constData() + i);
    m.u16(sum);
    m.u16(1).u16(9).u16(0x0300).u32(0).u16(objects).u32(0).u16(0); // METAHEADER, sizes patched below
    m.u32(5).u16(0x020B).u16(0).u16(0);                            // SETWINDOWORG
    m.u32(5).u16(0x020C).u16(50).u16(100);                         // SETWINDOWEXT
    m.bytes() += records;
    m.u32(3).u16(0); // EOF
    QByteArray &bytes = m.bytes();
    qToLittleEndian(quint32((bytes.size() - 22) / 2), bytes.data() + 22 + 6);
    quint32 largest = 0;
    for (qsizetype at = 22 + 18; at < bytes.size(); at += 2 * qFromLittleEndian<quint32>(bytes.constData() + at))
        largest = std::max(largest, qFromLittleEndian<quint32>(bytes.constData() + at));
    qToLittleEndian(largest, bytes.data() + 22 + 12);
    return bytes;
}

QByteArray redRectangleWmfRecords()
{
    MetafileBytes m;
    m.u32(7).u16(0x02FC).u16(0).u32(0x0000FF).u16(0);    // CREATEBRUSHINDIRECT, red
    m.u32(4).u16(0x012D).u16(0);                         // SELECTOBJECT
    m.u32(7).u16(0x041B).u16(50).u16(100).u16(0).u16(0); // RECTANGLE
    return m.bytes();
}

QByteArray redRectangleWmf()
{
    return wmfHolding(redRectangleWmfRecords(), 1);
}

// The red rectangle with a text from (10, 30) over it: an EMF writes it with
// EMR_EXTTEXTOUTW, a WMF with TEXTOUT in a font of one unit (the picture's
// frame takes in the text).
QByteArray emfWithText(const QString &text)
{
    MetafileBytes string;
    for (const QChar c : text)
        string.u16(c.unicode());
    const QByteArray characters = string.bytes() + QByteArray(string.bytes().size() % 4, '\0');
    const auto count = quint32(text.size());
    const quint32 stringAt = 76;
    const quint32 advancesAt = stringAt + quint32(characters.size());
    MetafileBytes m;
    m.u32(84).u32(advancesAt + 4 * count);                                  // EMR_EXTTEXTOUTW
    m.u32(0).u32(0).u32(99).u32(49).u32(1).u32(0x3F800000).u32(0x3F800000); // bounds, mode, scales 1.0
    m.u32(10).u32(30).u32(count).u32(stringAt).u32(0).u32(0).u32(0).u32(99).u32(49).u32(advancesAt);
    m.bytes() += characters;
    for (quint32 i = 0; i < count; ++i)
        m.u32(10);
    return emfHolding(redRectangleRecords() + m.bytes(), 4);
}

// A text with its top left at (x, y) in an Arial of this height and weight,
// made as this object.
QByteArray wmfTextRecords(const QByteArray &text, qint16 height, quint16 weight, quint16 x, quint16 y, quint16 object)
{
    const QByteArray characters = text + QByteArray(text.size() % 2, '\0');
    MetafileBytes m;
    m.u32(3 + 9 + 16).u16(0x02FB).u16(quint16(height)).u16(0).u16(0).u16(0).u16(weight); // CREATEFONTINDIRECT
    m.u16(0).u16(0).u16(0).u16(0).bytes() += QByteArray("Arial").leftJustified(32, '\0');
    m.u32(4).u16(0x012D).u16(object);                                                        // SELECTOBJECT
    m.u32(3 + 1 + quint32(characters.size()) / 2 + 2).u16(0x0521).u16(quint16(text.size())); // TEXTOUT
    m.bytes() += characters;
    m.u16(y).u16(x);
    return m.bytes();
}

QByteArray wmfWithText(const QByteArray &text)
{
    return wmfHolding(redRectangleWmfRecords() + wmfTextRecords(text, -1, 400, 10, 30, 1), 2);
}

quint32 colourRef(QRgb rgb)
{
    return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16;
}

// Colours a step or more away from any named one.
constexpr QRgb kFirstBox = qRgb(200, 100, 50); // nearest name: chocolate
constexpr QRgb kSecondBox = qRgb(0, 96, 192);  // darkcyan
constexpr QRgb kLine = qRgb(10, 200, 90);      // limegreen
constexpr QRgb kText = qRgb(120, 30, 220);     // blueviolet

// On a white page over the whole frame (the frame is the extent of what is
// drawn): two boxes side by side over the left top 60 x 24, a line 8 wide
// along y = 40 from x = 4 to 56, and "HH" in a bold text 24 high from (62, 6).
QByteArray wmfInOwnColours()
{
    MetafileBytes m;
    m.u32(7).u16(0x041B).u16(50).u16(100).u16(0).u16(0);             // RECTANGLE, the white brush
    m.u32(7).u16(0x02FC).u16(0).u32(colourRef(kFirstBox)).u16(0);    // CREATEBRUSHINDIRECT
    m.u32(4).u16(0x012D).u16(0);                                     // SELECTOBJECT
    m.u32(7).u16(0x041B).u16(24).u16(30).u16(0).u16(0);              // RECTANGLE
    m.u32(7).u16(0x02FC).u16(0).u32(colourRef(kSecondBox)).u16(0);   // CREATEBRUSHINDIRECT
    m.u32(4).u16(0x012D).u16(1);                                     // SELECTOBJECT
    m.u32(7).u16(0x041B).u16(24).u16(60).u16(0).u16(30);             // RECTANGLE
    m.u32(8).u16(0x02FA).u16(0).u16(8).u16(0).u32(colourRef(kLine)); // CREATEPENINDIRECT
    m.u32(4).u16(0x012D).u16(2);                                     // SELECTOBJECT
    m.u32(5).u16(0x0214).u16(40).u16(4);                             // MOVETO
    m.u32(5).u16(0x0213).u16(40).u16(56);                            // LINETO
    m.u32(5).u16(0x0209).u32(colourRef(kText));                      // SETTEXTCOLOR
    return wmfHolding(m.bytes() + wmfTextRecords("HH", -24, 700, 62, 6, 3), 4);
}

TEST(MetafilesTest, BothKindsAreDrawnAtTheirOwnSize)
{
    struct Case {
        const char *what;
        PictureFormat format;
        QByteArray bytes;
    };
    const Case cases[] = {{"EMF", PictureFormat::Emf, redRectangleEmf()},
                          {"EMF bitmap", PictureFormat::Emf, redBitmapEmf()},
                          {"WMF", PictureFormat::Wmf, redRectangleWmf()},
                          {"WMF with a text of markup characters", PictureFormat::Wmf, wmfWithText("<b> & \"")}};
    for (const Case &c : cases) {
        ASSERT_EQ(sniffPictureFormat(c.bytes), c.format) << c.what;
        const PictureResult result = renderMetafile(c.format, c.bytes);
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.detail.toStdString();
        EXPECT_NEAR(result.image.width(), 100, 2) << c.what;
        EXPECT_NEAR(result.image.height(), 50, 2) << c.what;
        EXPECT_EQ(result.image.pixel(50, 25), qRgb(255, 0, 0)) << c.what;
    }
}

// The WMF reader writes each colour as the nearest name it knows. Inside a
// box or the line every pixel has its colour; a text's edges blend with the
// page, so only its inner pixels do.
TEST(MetafilesTest, WmfIsDrawnInItsOwnColours)
{
    const PictureResult result = renderMetafile(PictureFormat::Wmf, wmfInOwnColours());
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    const QImage &image = result.image;
    struct Inside {
        const char *what;
        QPoint at;
        QRgb colour;
    };
    const Inside insides[] = {
        {"first box", {15, 12}, kFirstBox}, {"second box", {45, 12}, kSecondBox}, {"line", {30, 40}, kLine}};
    const auto hex = [](QRgb rgb) { return QColor(rgb).name().toStdString(); };
    for (const auto &[what, at, colour] : insides)
        EXPECT_EQ(hex(image.pixel(at)), hex(colour)) << what;
    int textPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 62; x < image.width(); ++x)
            textPixels += image.pixel(x, y) == kText;
    EXPECT_GT(textPixels, 20) << "pixels in the text's own colour";
}

// Whether a pixel shows this colour over the white page, at least half
// covered: a pixel set by a drawing is a little smaller than the page's, and
// a text's edges blend.
bool drawnIn(QRgb pixel, QRgb colour)
{
    const int own[] = {qRed(colour), qGreen(colour), qBlue(colour)};
    const int seen[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    // Measured on the channel furthest from the page's.
    const auto darkest = std::min_element(own, own + 3) - own;
    const double cover = double(255 - seen[darkest]) / (255 - own[darkest]);
    if (cover < 0.5 || cover > 1.02)
        return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(255 - cover * (255 - own[i]) - seen[i]) > 3)
            return false;
    return true;
}

// The drawing calls that take a colour, each on a white page over the whole
// frame: a brush, pen or text colour used a second time, a pixel set in a
// colour of its own and a poly-polygon's brush each keep the colour they hold.
TEST(MetafilesTest, EveryWmfDrawingCallKeepsItsOwnColour)
{
    const auto brush = [](QRgb rgb) {
        MetafileBytes m;
        m.u32(7).u16(0x02FC).u16(0).u32(colourRef(rgb)).u16(0); // CREATEBRUSHINDIRECT
        m.u32(4).u16(0x012D).u16(0);                            // SELECTOBJECT
        return m.bytes();
    };
    const auto rectangle = [](quint16 left, quint16 top, quint16 right, quint16 bottom) {
        MetafileBytes m;
        m.u32(7).u16(0x041B).u16(bottom).u16(right).u16(top).u16(left); // RECTANGLE
        return m.bytes();
    };
    const auto line = [](quint16 y) {
        MetafileBytes m;
        m.u32(5).u16(0x0214).u16(y).u16(4);  // MOVETO
        m.u32(5).u16(0x0213).u16(y).u16(56); // LINETO
        return m.bytes();
    };
    MetafileBytes pen;
    pen.u32(8).u16(0x02FA).u16(0).u16(8).u16(0).u32(colourRef(kLine)); // CREATEPENINDIRECT
    pen.u32(4).u16(0x012D).u16(0);                                     // SELECTOBJECT
    MetafileBytes pixel;
    pixel.u32(7).u16(0x041F).u32(colourRef(kSecondBox)).u16(20).u16(40); // SETPIXEL at (40, 20)
    MetafileBytes polygons;
    polygons.u32(3 + 1 + 2 + 2 * 8).u16(0x0538).u16(2).u16(4).u16(4); // POLYPOLYGON of two squares
    for (const quint16 left : {10, 50})
        polygons.u16(left).u16(10).u16(left + 30).u16(10).u16(left + 30).u16(40).u16(left).u16(40);
    MetafileBytes textColour;
    textColour.u32(5).u16(0x0209).u32(colourRef(kText)); // SETTEXTCOLOR

    struct Case {
        const char *what;
        QByteArray records;
        quint16 objects;
        QRect area;  // where the drawing's own colour is looked for
        int atLeast; // pixels in it of that colour
        QRgb colour;
    };
    const Case cases[] = {
        {"brush used twice",
         brush(kFirstBox) + rectangle(0, 0, 30, 24) + rectangle(30, 0, 60, 24),
         1,
         {40, 8, 8, 8},
         64,
         kFirstBox},
        {"pen used twice", pen.bytes() + line(10) + line(40), 1, {20, 38, 8, 4}, 32, kLine},
        {"pixel set", pixel.bytes(), 0, {40, 20, 1, 1}, 1, kSecondBox},
        {"poly-polygon", brush(kSecondBox) + polygons.bytes(), 1, {60, 20, 8, 8}, 64, kSecondBox},
        {"text written twice",
         textColour.bytes() + wmfTextRecords("HH", -24, 700, 6, 6, 0) + wmfTextRecords("HH", -24, 700, 56, 6, 1),
         2,
         {56, 0, 44, 50},
         20,
         kText},
    };
    for (const Case &c : cases) {
        const QByteArray wmf = wmfHolding(rectangle(0, 0, 100, 50) + c.records, c.objects);
        const PictureResult result = renderMetafile(PictureFormat::Wmf, wmf);
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.detail.toStdString();
        int own = 0;
        QStringList seen;
        for (int y = c.area.top(); y <= c.area.bottom(); ++y)
            for (int x = c.area.left(); x <= c.area.right(); ++x) {
                own += drawnIn(result.image.pixel(x, y), c.colour);
                seen << QColor(result.image.pixel(x, y)).name();
            }
        seen.removeDuplicates();
        EXPECT_GE(own, c.atLeast) << c.what << ", colours seen: " << seen.join(' ').toStdString();
    }
}

TEST(MetafilesTest, DamagedFilesFailLikeUnreadablePictures)
{
    for (const QByteArray &whole : {redRectangleEmf(), redRectangleWmf()}) {
        const PictureFormat format = sniffPictureFormat(whole);
        const PictureResult cut = renderMetafile(format, whole.left(60));
        EXPECT_FALSE(cut.ok());
        EXPECT_TRUE(cut.image.isNull());
    }
}

// The WMF reader allocates what the header declares before it reads a record:
// 106 bytes asking for a record of 3.5 GB must be refused, not obeyed.
TEST(MetafilesTest, WmfHeaderAskingForMoreThanTheFileHoldsIsRefused)
{
    QByteArray hugeRecord = redRectangleWmf();
    qToLittleEndian<quint32>(0x69FFFFFF, hugeRecord.data() + 22 + 12);
    QByteArray manyObjects = redRectangleWmf();
    qToLittleEndian<quint16>(0xFFFF, manyObjects.data() + 22 + 10);
    for (const QByteArray &file : {hugeRecord, manyObjects})
        EXPECT_EQ(renderMetafile(PictureFormat::Wmf, file).error, PictureError::Corrupt);
}

// The red rectangle whose header record ends in a description (these bytes,
// after an empty pixel format and size in micrometres), with its count.
QByteArray emfWithDescription(const QByteArray &description, quint32 count)
{
    constexpr int kDescriptionAt = 108;
    QByteArray emf = redRectangleEmf();
    emf.insert(88, QByteArray(kDescriptionAt - 88, '\0') + description);
    qToLittleEndian(quint32(kDescriptionAt + description.size()), emf.data() + 4);
    qToLittleEndian(quint32(emf.size()), emf.data() + 48);
    qToLittleEndian(count, emf.data() + 60);
    qToLittleEndian(quint32(kDescriptionAt), emf.data() + 64);
    return emf;
}

TEST(MetafilesTest, EmfWithADescriptionInItsHeaderIsDrawn)
{
    // "Orv" and its zero character, padded to a multiple of 4 bytes.
    const QByteArray name = QByteArray("O\0r\0v\0", 6) + QByteArray(6, '\0');
    const std::pair<const char *, QByteArray> cases[] = {
        {"counted", emfWithDescription(name, 3)},
        {"ended by its zero character", emfWithDescription(name, 0)},
    };
    for (const auto &[what, emf] : cases)
        EXPECT_TRUE(renderMetafile(PictureFormat::Emf, emf).ok()) << what;
}

// The EMF converter trusts the header it is given: sizes and offsets that
// reach past the data must be refused before the data is handed over. The
// red rectangle has no description (count and offset 0); one without a count
// is read from its offset up to its zero character.
TEST(MetafilesTest, EmfHeaderReachingPastTheDataIsRefused)
{
    const auto patched = [](qsizetype at, quint32 value, QByteArray emf = redRectangleEmf()) {
        qToLittleEndian(value, emf.data() + at);
        return emf;
    };
    const QByteArray padded = redRectangleEmf() + QByteArray(5, 'A');
    const std::pair<const char *, QByteArray> cases[] = {
        {"header cut after 14 bytes", redRectangleEmf().left(14)},
        {"header cut before its end", redRectangleEmf().left(80)},
        {"file size beyond the data", patched(48, 0x7FFFFFFF)},
        {"header size beyond the data", patched(4, 0x1000)},
        {"header size short of the fixed fields", patched(4, 40)},
        {"description beyond the header", patched(60, 500)},
        {"uncounted description at the end of the file", patched(64, quint32(padded.size()), padded)},
        {"uncounted description after the header", patched(64, 100)},
        {"uncounted description never ended in the header", emfWithDescription("AAAAAAAA", 0)},
        {"no signature", patched(40, 0x20202020)},
    };
    for (const auto &[what, emf] : cases)
        EXPECT_EQ(renderMetafile(PictureFormat::Emf, emf).error, PictureError::Corrupt) << what;
}

// The converters copy a metafile's text into their SVG as it is, so a text
// can end the converter's markup and add its own naming a file. A picture is
// drawn from its own bytes alone: a pipe named would hold the reader for
// ever, a green picture named would cover the red rectangle. Names are taken
// from the folder the program runs in, and a name like a part of the document
// (#pipe) is a file name to an SVG picture.
TEST(MetafilesTest, MarkupInAMetafilesTextReadsNoOtherFile)
{
    test::TemporaryFolder folder;
    QImage green(100, 50, QImage::Format_RGB32);
    green.fill(Qt::green);
    for (const QString &prefix : {QString(), QStringLiteral("#")}) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(prefix + "pipe")).constData(), 0600), 0);
        ASSERT_TRUE(green.save(folder.filePath(prefix + "green.png"), "PNG"));
    }

    const auto emf = [](const QString &markup) {
        return emfWithText(QStringLiteral("]]></svg:text>") + markup + QStringLiteral("<svg:text><![CDATA["));
    };
    const auto wmf = [](const QString &markup) { return wmfWithText(("</text>" + markup + "<text>").toUtf8()); };
    const auto image = [](const QString &prefix, const QString &reference) {
        return QStringLiteral("<%1image x=\"0\" y=\"0\" width=\"100\" height=\"50\" xlink:href=\"%2\"/>")
            .arg(prefix, reference);
    };
    const auto svgData = [&](const QString &file) {
        const QString svg =
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"50\">") +
            image({}, file) + QStringLiteral("</svg>");
        return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toUtf8().toBase64());
    };
    const QStringList pipeAndPicture = {QStringLiteral("pipe"), QStringLiteral("green.png")};
    struct Case {
        const char *what;
        PictureFormat format;
        std::function<QByteArray(const QString &)> naming;
        QStringList files;
    };
    const Case cases[] = {
        {"EMF picture", PictureFormat::Emf, [&](const QString &f) { return emf(image("svg:", f)); }, pipeAndPicture},
        {"WMF picture", PictureFormat::Wmf, [&](const QString &f) { return wmf(image({}, f)); }, pipeAndPicture},
        {"EMF picture named like a part", PictureFormat::Emf,
         [&](const QString &f) { return emf(image("svg:", "#" + f)); }, pipeAndPicture},
        {"EMF inline SVG picture", PictureFormat::Emf, [&](const QString &f) { return emf(image("svg:", svgData(f))); },
         pipeAndPicture},
        {"EMF style sheet",
         PictureFormat::Emf,
         [&](const QString &f) {
             return emf(QStringLiteral("<?xml-stylesheet type=\"text/css\" href=\"%1\"?>").arg(f));
         },
         {QStringLiteral("pipe")}},
    };
    for (const Case &c : cases) {
        for (const QString &file : c.files) {
            const QByteArray metafile = c.naming(file);
            const std::optional<bool> drawnAlone = test::runInLimitedChild({.deadlineMs = 10000}, [&] {
                QDir::setCurrent(folder.path());
                const PictureResult result = renderMetafile(c.format, metafile);
                return result.ok() && result.image.pixel(50, 5) == qRgb(255, 0, 0);
            });
            EXPECT_EQ(drawnAlone, std::optional<bool>(true))
                << c.what << " naming " << qPrintable(file)
                << " (false: refused or covered; no value: the reader hung)";
        }
    }
}

// Without its module every metafile fails as a picture that cannot be read;
// a pipe in the module's place counts as no module instead of stopping the
// program at its first metafile. Why is reported once, not at every picture.
TEST(MetafilesTest, WithoutItsModuleAMetafileIsUnreadableAndWhyIsReportedOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("liborvanta_metafiles.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString text = dir.filePath(QStringLiteral("text.so"));
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly) && textFile.write("not a library") > 0);
    textFile.close();

    for (const QString &module : {pipe, text}) {
        const std::optional<bool> asExpected = test::runInLimitedChild({.deadlineMs = 10000}, [&] {
            QStringList reports;
            setModuleFailureReport([&](const QString &why) { reports << why; });
            MetafileModule metafiles(module);
            const PictureResult first = metafiles.render(PictureFormat::Wmf, redRectangleWmf());
            const PictureResult second = metafiles.render(PictureFormat::Emf, redRectangleEmf());
            return first.error == PictureError::Unreadable && second.error == PictureError::Unreadable &&
                   reports.size() == 1 && reports[0].contains(module) && first.detail.contains(reports[0]);
        });
        EXPECT_EQ(asExpected, std::optional<bool>(true))
            << qPrintable(module) << " (false: not as expected; no value: the child hung)";
    }
}

} // namespace
} // namespace orv
