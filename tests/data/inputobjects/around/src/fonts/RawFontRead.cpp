/*
 * Builds a QRawFont straight from a font file at pixel size 12.
 */
#include <QRawFont>

QRawFont faceOf(const QString &path)
{
    return QRawFont(path, 12);
}
