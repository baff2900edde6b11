#include "designer/ColorReplace.h"

#include <QRect>

namespace orv {

namespace {

// The pictures are Format_RGB32; anything else is brought to it first so the
// exact comparison below sees the same bits for the same colour.
void ensureRgb32(QImage &picture)
{
    if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
}

int replaceInRect(QImage &picture, const QRect &rect, BgrColor oldColor, BgrColor newColor)
{
    const QRgb from = oldColor.toRgb();
    const QRgb to = newColor.toRgb();
    if (from == to || rect.isEmpty())
        return 0;
    int changed = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (line[x] == from) {
                line[x] = to;
                ++changed;
            }
        }
    }
    return changed;
}

} // namespace

int ReplaceColor(QImage &picture, BgrColor oldColor, BgrColor newColor)
{
    ensureRgb32(picture);
    return replaceInRect(picture, picture.rect(), oldColor, newColor);
}

int ReplaceColorInSquare(QImage &picture, QPoint centre, int reach, BgrColor oldColor, BgrColor newColor)
{
    ensureRgb32(picture);
    const QRect square(centre.x() - reach, centre.y() - reach, 2 * reach + 1, 2 * reach + 1);
    return replaceInRect(picture, square.intersected(picture.rect()), oldColor, newColor);
}

} // namespace orv
