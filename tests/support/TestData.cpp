/*
 * Builds and reads test inputs: paths under the data folder, whole files, and encoded pictures.
 * multiSizeIcon has Qt write each frame as an icon file of one picture. It then joins these under
 * a new header, rewriting each directory entry to point at where its picture lands, with all the
 * pictures following.
 */
#include "support/TestData.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>

namespace orv::test {

QString testDataPath(const QString &relative)
{
    QString root = qEnvironmentVariable("ORVANTA_TEST_DATA");
    // An unset or empty variable falls back to two folders up from the binary, then tests/data.
    if (root.isEmpty())
        root = QCoreApplication::applicationDirPath() + QStringLiteral("/../../tests/data");
    return QDir(root).filePath(relative);
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool placeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // NewOnly refuses an existing path, so nothing is overwritten; a short write returns false but
    // leaves what was written.
    return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size();
}

// Each frame is written as an icon file of its own by Qt; their directory
// entries (16 bytes after a 6-byte header) and pictures are put together.
QByteArray encodedWithQt(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

QByteArray multiSizeIcon(const QList<QImage> &frames)
{
    constexpr int kHead = 6;
    constexpr int kEntry = 16;
    QList<QByteArray> singles;
    for (const QImage &frame : frames) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "ico").write(frame);
        singles << buffer.data();
    }
    QByteArray icon;
    QDataStream out(&icon, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(frames.size());
    // The first picture starts after the header and every entry: three frames give 6 + 16 * 3 =
    // 54.
    quint32 offset = kHead + kEntry * quint32(frames.size());
    for (const QByteArray &single : singles) {
        // Copies the first 12 bytes of the frame's own entry; the last 4 hold the picture's
        // offset, written anew here.
        out.writeRawData(single.constData() + kHead, kEntry - 4);
        out << offset;
        // Each single file is a header, one entry and one picture, so the rest is the picture's
        // size.
        offset += quint32(single.size() - kHead - kEntry);
    }
    for (const QByteArray &single : singles)
        out.writeRawData(single.constData() + kHead + kEntry, int(single.size() - kHead - kEntry));
    return icon;
}

QByteArray multiSizeIcon(const QList<QPair<int, QColor>> &frames)
{
    QList<QImage> images;
    for (const auto &[side, colour] : frames) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        images << image;
    }
    return multiSizeIcon(images);
}

QImage noisePicture(int side)
{
    QImage noise(side, side, QImage::Format_RGB32);
    // Seeding with the side makes each size give the same pixels in every run.
    QRandomGenerator random(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            noise.setPixel(x, y, random.generate());
    return noise;
}

} // namespace orv::test
