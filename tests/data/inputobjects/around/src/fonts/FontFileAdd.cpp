/*
 * Registers a font file with Qt and returns its id, which is -1 on failure.
 */
#include <QFontDatabase>

int added(const QString &path)
{
    return QFontDatabase::addApplicationFont(path);
}
