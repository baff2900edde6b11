/*
 * Maps drive-skip marks 0 to 4 onto drive types and stores each mark under section DRVS, keyed by
 * its number.
 */
#include "common/DriveSkipSettings.h"

#include "common/CommonSettingsKeys.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <QString>

namespace orv {
namespace {

const QString kDriveSkipSettingsSection = QStringLiteral("DRVS");

} // namespace

DriveType driveSkipType(int k)
{
    // Kinds are counted on from Removable: k = 0 is Removable, k = 2 is two values past it.
    return DriveType(int(DriveType::Removable) + k);
}

int driveSkipIndex(DriveType type)
{
    return int(type) - int(DriveType::Removable);
}

bool driveSkipped(int k)
{
    // A missing key reads "0", so the kind is searched.
    return commonkeys::readsTrue(
        platform::settings().get(kDriveSkipSettingsSection, QString::number(k), QStringLiteral("0")));
}

DriveSkips storedDriveSkips()
{
    DriveSkips skips{};
    for (int k = 0; k < kDriveSkipCount; ++k)
        skips[size_t(k)] = driveSkipped(k);
    return skips;
}

void saveDriveSkip(int k, bool skip)
{
    // Only "1" or "0" is written, whatever form the old value had.
    platform::settings().save(kDriveSkipSettingsSection, QString::number(k),
                              skip ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace orv
