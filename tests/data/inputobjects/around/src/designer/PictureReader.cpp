/*
 * QImageReader decodes the picture at the path and gives a null image on failure.
 */
#include <QImageReader>

QImage read(const QString &path)
{
    QImageReader reader(path);
    return reader.read();
}
