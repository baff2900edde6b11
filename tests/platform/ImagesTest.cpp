#include "platform/Images.h"
#include "platform/BmpCodec.h"
#include "platform/QtPictureReader.h"
#include "support/ByteNamedFiles.h"
#include "support/LimitedChild.h"
#include "support/RemoveTree.h"
#include "support/TestData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

using test::encodedWithQt;

QImage sample()
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(qRgb(200, 40, 40));
    return img;
}

// Qt writes no GIF, so a 1 x 1 red one by hand: header, two-colour table,
// image descriptor and the LZW codes for one pixel of index 0.
const QByteArray kRedDotGif = QByteArray::fromHex("47494638396101000100800000"
                                                  "ff0000000000"
                                                  "2c000000000100010000"
                                                  "02024401003b");

// A cursor is an icon whose type word is 2 (the fields after it hold the hot spot).
QByteArray asCursor(QByteArray ico)
{
    ico[2] = 2;
    return ico;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class Images : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(Images, ContentDecidesTheFormatNotTheName)
{
    const QByteArray ico = encodedWithQt(sample(), "ico");
    // An icon or a cursor keeps its mask as alpha; every other picture is opaque.
    const std::tuple<const char *, QByteArray, PictureFormat, QSize, QImage::Format> cases[] = {
        {"jpeg.bmp", encodedWithQt(sample(), "jpeg"), PictureFormat::Jpeg, QSize(8, 6), QImage::Format_RGB32},
        {"gif.jpg", kRedDotGif, PictureFormat::Gif, QSize(1, 1), QImage::Format_RGB32},
        {"icon.ovp", ico, PictureFormat::Ico, QSize(8, 6), QImage::Format_ARGB32},
        {"cursor.gif", asCursor(ico), PictureFormat::Cur, QSize(8, 6), QImage::Format_ARGB32},
    };
    for (const auto &[name, data, format, size, pixels] : cases) {
        EXPECT_EQ(sniffPictureFormat(data), format) << name;
        writeFile(path(name), data);
        const PictureResult r = loadPictureFile(path(name));
        ASSERT_TRUE(r.ok()) << name << ": " << r.detail.toStdString();
        EXPECT_EQ(r.image.size(), size) << name;
        EXPECT_EQ(r.image.format(), pixels) << name;
    }
}

TEST_F(Images, SavedPictureIsABitmapWhateverItsNameAndReadsBack)
{
    ASSERT_EQ(savePictureFile(sample(), path("CasT_x.ovp")), PictureError::None);
    QFile f(path("CasT_x.ovp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), "BM");
    const PictureResult r = loadPictureFile(path("CasT_x.ovp"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.image.pixel(7, 5), qRgb(200, 40, 40));
}

// A picture is saved where the user chose and was asked about, as a design
// is: through a link to a file, which stays a link, whatever bytes the
// file's name holds; a link that names a folder, or leads into one that is
// missing, is refused and nothing changes. No file of a name with a
// replaced character is ever made.
TEST_F(Images, APictureIsSavedThroughTheLinkAtItsPathOrRefusedAsADesignIs)
{
    const QByteArray earlier = "earlier";
    const struct {
        const char *link;
        const char *target;
        const char *path;    // from the folder
        const char *written; // the file that gets the picture, from the folder; none: refused
    } cases[] = {
        {"LL.bmp", "\xe9t\xe9.bmp", "LL.bmp", "\xe9t\xe9.bmp"},
        {"Lu.bmp", "Sub/u.bmp", "Lu.bmp", "Sub/u.bmp"},
        {"New.bmp", "\xe9new.bmp", "New.bmp", "\xe9new.bmp"},
        {"DL", "\xff", "DL/Old.bmp", "\xff/Old.bmp"},
        {"nd.bmp", "newdir/", "nd.bmp", nullptr},
        {"L.bmp", "Sub", "L.bmp", nullptr},
        {"Gone.bmp", "missing/Gone.bmp", "Gone.bmp", nullptr},
    };
    const QByteArray expected = *pictureFileBytes(sample());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QByteArray d = QFile::encodeName(dir.path()) + "/links";
        const struct RemovedAfter {
            QByteArray tree;
            ~RemovedAfter() { test::removeTree(QFile::decodeName(tree)); }
        } removed{d};
        for (const char *folder : {"", "/Sub", "/\xff"})
            ASSERT_EQ(::mkdir(QByteArray(d + folder).constData(), 0755), 0);
        for (const char *file : {"/\xe9t\xe9.bmp", "/Sub/u.bmp", "/\xff/Old.bmp"})
            ASSERT_TRUE(test::putBytes(d + file, earlier));
        ASSERT_EQ(::symlink(c.target, QByteArray(d + '/' + c.link).constData()), 0);
        // A file is made only where a dangling link leads.
        QByteArrayList after = test::entryNames(d);
        if (c.written && !after.contains(c.written) && !QByteArray(c.written).contains('/')) {
            after.append(c.written);
            std::sort(after.begin(), after.end());
        }

        const PictureError saved = savePictureFile(sample(), QFile::decodeName(d + '/' + c.path));

        EXPECT_EQ(saved, c.written ? PictureError::None : PictureError::Unwritable);
        EXPECT_EQ(test::linkTarget(d + '/' + c.link).toStdString(), c.target);
        if (c.written) {
            EXPECT_EQ(test::bytesAt(d + '/' + c.written), expected);
        }
        EXPECT_EQ(test::entryNames(d), after);
        for (const QByteArray &inside : {d, QByteArray(d + "/Sub"), QByteArray(d + "/\xff")})
            for (const QByteArray &name : test::entryNames(inside))
                EXPECT_FALSE(name.contains("\xef\xbf\xbd")) << name.toStdString();
    }
}

TEST_F(Images, FailuresSayWhatWentWrong)
{
    writeFile(path("text.bmp"), "just some words, not a picture");
    writeFile(path("cut.jpg"), encodedWithQt(sample(), "jpeg").left(40));
    writeFile(path("empty.bmp"), {});
    EXPECT_EQ(loadPictureFile(path("text.bmp")).error, PictureError::NotAPicture);
    EXPECT_EQ(loadPictureFile(path("empty.bmp")).error, PictureError::NotAPicture);
    EXPECT_EQ(loadPictureFile(path("cut.jpg")).error, PictureError::Corrupt);
    EXPECT_EQ(loadPictureFile(path("missing.bmp")).error, PictureError::Unreadable);
    EXPECT_EQ(savePictureFile(sample(), path("no/such/folder/x.bmp")), PictureError::Unwritable);
}

// A few bytes of compressed data cannot declare a picture of hundreds of
// megabytes: decoding it would take seconds and fill memory for nothing.
TEST_F(Images, PictureTooLargeForItsDataIsRefused)
{
    QByteArray hugeScreenGif = kRedDotGif; // the dot on a 957 x 47288 screen
    hugeScreenGif[6] = char(0xBD), hugeScreenGif[7] = 0x03;
    hugeScreenGif[8] = char(0xB8), hugeScreenGif[9] = char(0xB8);
    QImage blank(2000, 1000, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const struct {
        const char *name;
        QByteArray file;
        bool ok;
    } cases[] = {
        {"45 megapixels from 43 bytes of GIF", hugeScreenGif, false},
        {"blank 2 megapixel JPEG", encodedWithQt(blank, "jpeg"), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(loadPicture(c.file).error, c.ok ? PictureError::None : PictureError::Corrupt) << c.name;
}

// The headers of a 24-bit bitmap of width x height, with no pixels yet.
QByteArray bitmapHeaders(qint32 width, qint32 height)
{
    QByteArray headers = encodeBmp24(sample()).left(54);
    qToLittleEndian(width, headers.data() + 18);
    qToLittleEndian(height, headers.data() + 22);
    return headers;
}

// A small JPEG whose frame header declares width x height.
QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    QByteArray jpeg = encodedWithQt(sample(), "jpeg");
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    qToBigEndian(height, jpeg.data() + frame + 5);
    qToBigEndian(width, jpeg.data() + frame + 7);
    return jpeg;
}

// Reading a huge file whole before its header is weighed costs gigabytes and
// seconds. The files here are sparse, and each is read in a child with little
// memory to spare: it must be refused without its data being read.
TEST_F(Images, HugePictureIsRefusedBeforeItsDataIsRead)
{
    constexpr qint64 MB = 1 << 20;
    QByteArray hugeScreenGif = kRedDotGif;
    qToLittleEndian<quint16>(20000, hugeScreenGif.data() + 6);
    qToLittleEndian<quint16>(20000, hugeScreenGif.data() + 8);
    const struct {
        const char *name;
        QByteArray head;
        qint64 fileSize;
    } cases[] = {
        {"bitmap of 715 megapixels", bitmapHeaders(26742, 26742), 54 + qint64(80228) * 26742},
        {"bitmap of a megapixel in a 1 GB file", bitmapHeaders(1000, 1000), 1024 * MB},
        {"JPEG declaring 400 megapixels", jpegDeclaring(20000, 20000), 300 * MB},
        {"GIF screen of 400 megapixels", hugeScreenGif, 300 * MB},
    };
    for (const auto &c : cases) {
        const QString file = path(c.name);
        writeFile(file, c.head);
        ASSERT_TRUE(QFile::resize(file, c.fileSize)) << c.name;
        const auto refused = test::runInLimitedChild(
            {.extraMemoryBytes = 256 * MB}, [&] { return loadPictureFile(file).error == PictureError::Corrupt; });
        EXPECT_EQ(refused, true) << c.name;
    }
}

TEST_F(Images, MetafilesGoToTheInstalledRenderer)
{
    const QByteArray placeableWmf("\xD7\xCD\xC6\x9A\0\0\0\0", 8);
    EXPECT_EQ(sniffPictureFormat(placeableWmf), PictureFormat::Wmf);
    EXPECT_EQ(loadPicture(placeableWmf).error, PictureError::NotAPicture);

    QByteArray emf(88, '\0'); // a header record of 88 bytes and nothing more
    emf[0] = 1;
    emf[4] = 88;
    emf.replace(40, 4, " EMF");
    emf[48] = 88;
    PictureFormat seen = PictureFormat::Unknown;
    setMetafileRenderer([&](PictureFormat f, const QByteArray &) {
        seen = f;
        return PictureResult::success(sample());
    });
    EXPECT_TRUE(loadPicture(emf).ok());
    EXPECT_EQ(seen, PictureFormat::Emf);
    setMetafileRenderer({});
}

// An icon or cursor of several sizes is read at the size every icon is drawn
// (32 x 32) or the nearest to it: of two as near the larger, and of frames of
// one size the one of more colours.
TEST_F(Images, AnIconOfSeveralSizesIsReadAtTheSizeItIsDrawn)
{
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    const struct {
        const char *name;
        QList<QPair<int, QColor>> frames;
        int side;
        QColor colour;
    } cases[] = {
        {"16 32 48", {{16, red}, {32, green}, {48, blue}}, 32, green},
        {"48 16 32", {{48, blue}, {16, red}, {32, green}}, 32, green},
        {"16 48", {{16, red}, {48, blue}}, 48, blue},
        {"24 64", {{24, red}, {64, blue}}, 24, red},
        {"16 alone", {{16, red}}, 16, red},
    };
    for (const auto &c : cases) {
        const QByteArray icon = test::multiSizeIcon(c.frames);
        for (const QByteArray &file : {icon, asCursor(icon)}) {
            const PictureResult r = loadPicture(file);
            ASSERT_TRUE(r.ok()) << c.name << ": " << r.detail.toStdString();
            EXPECT_EQ(r.image.size(), QSize(c.side, c.side)) << c.name;
            EXPECT_EQ(r.image.pixelColor(c.side / 2, c.side / 2), c.colour) << c.name;
        }
    }
    const QList<IconFrame> oneSize{{QSize(32, 32), 4}, {QSize(32, 32), 32}, {QSize(32, 32), 8}, {QSize(16, 16), 32}};
    EXPECT_EQ(nearestIconFrame(oneSize, kIconDrawSize), 1);
    EXPECT_EQ(nearestIconFrame({}, kIconDrawSize), -1);
}

} // namespace
} // namespace orv
