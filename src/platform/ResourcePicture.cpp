/*
 * Reads only names starting with ":/"; any other gives a null QImage.
 */
#include "platform/ResourcePicture.h"

namespace orv {

QImage resourcePicture(const QString &name, const char *format)
{
    if (!name.startsWith(QLatin1String(":/")))
        return {};
    return QImage(name, format);
}

} // namespace orv
