/*
 * Reads a stored flag as true when it says "True" in any case or holds a nonzero number.
 */
#include "icons/IconSearchKeys.h"

#include "platform/VbRuntime.h"

namespace orv::iconsearchkeys {

bool readsTrue(const QString &stored)
{
    const QString text = stored.trimmed();
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || vb::Val(text) != 0;
}

} // namespace orv::iconsearchkeys
