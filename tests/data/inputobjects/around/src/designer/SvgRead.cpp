/*
 * QSvgRenderer parses the SVG file at the path, and isValid reports success.
 */
#include <QSvgRenderer>

bool drawing(const QString &path)
{
    QSvgRenderer renderer(path);
    return renderer.isValid();
}
