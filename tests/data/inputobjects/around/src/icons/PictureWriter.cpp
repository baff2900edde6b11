#include <QImageWriter>

// Straight into the file: a reader sees it half written.
bool written(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "jpeg");
    return writer.write(image);
}
