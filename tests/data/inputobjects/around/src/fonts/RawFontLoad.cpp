/*
 * Loads a font face from a file into raw at pixel size 12.
 */
#include <QRawFont>

void loadFace(const QString &path, QRawFont &raw)
{
    raw.loadFromFile(path, 12, QFont::PreferDefaultHinting);
}
