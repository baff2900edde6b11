/*
 * Parses the button dropper's "x,y" tag into a whole-pixel grab point.
 */
#include "designer/PictureDropSource.h"

#include "platform/VbRuntime.h"

#include <QStringList>

namespace orv {

std::optional<QPoint> buttonGrabPoint(const QString &tag)
{
    const QStringList parts = tag.split(QLatin1Char(','));
    // "3,4,5" or "12" has the wrong number of parts and gives nothing; each part is trimmed, so "
    // 10 , 20 " parses.
    if (parts.size() != 2)
        return std::nullopt;
    bool okX = false, okY = false;
    const double x = parts[0].trimmed().toDouble(&okX);
    const double y = parts[1].trimmed().toDouble(&okY);
    if (!okX || !okY)
        return std::nullopt;
    return QPoint(vb::CLng(x), vb::CLng(y));
}

} // namespace orv
