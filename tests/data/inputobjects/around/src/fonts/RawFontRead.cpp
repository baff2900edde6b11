#include <QRawFont>

QRawFont glyphsOf(const QString &path, QRawFont &raw)
{
    raw.loadFromFile(path, 12, QFont::PreferDefaultHinting);
    QRawFont face(path, 12);
    return face;
}
