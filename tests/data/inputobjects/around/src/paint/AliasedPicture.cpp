/*
 * Returns a picture's size after decoding it through a QImage type alias.
 */
#include <QImage>

using Picture = QImage;

QSize sizeOf(const QString &path)
{
    return Picture(path).size();
}
