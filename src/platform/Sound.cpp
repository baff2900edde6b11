/*
 * Reads the wave file that the registry names for an event alias in the program's sound scheme; a
 * missing value gives an empty text.
 */
#include "platform/Sound.h"

#include "platform/Registry.h"

namespace orv {

QString eventSoundFile(const Registry &registry, const QString &alias)
{
    const QString key = QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\") + alias +
                        QStringLiteral("\\.current");
    const auto value = registry.value(key);
    return value ? value->data.toString() : QString();
}

} // namespace orv
