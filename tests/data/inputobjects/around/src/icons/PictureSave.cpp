/*
 * Writes the image to path as PNG and reports whether saving succeeded.
 */
#include <QImage>

bool saved(const QImage &image, const QString &path)
{
    return image.save(path, "PNG");
}
