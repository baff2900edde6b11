#include <QBuffer>
#include <QImageReader>
#include <QSvgRenderer>

// Bytes already read, and pictures written into a device (the atomic
// writer's), touch no file by its path.
bool drawing(const QByteArray &bytes)
{
    QSvgRenderer renderer(bytes);
    return renderer.isValid();
}

QImage picture(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return reader.read();
}

bool saved(const QImage &image, QIODevice &device)
{
    return image.save(&device, "PNG");
}
