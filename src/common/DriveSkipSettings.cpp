#include "common/DriveSkipSettings.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"

#include <QString>

namespace orv {
namespace {

const QString kDriveSkipSettingsSection = QStringLiteral("DRVS");

} // namespace

DriveType driveSkipType(int k)
{
    return DriveType(int(DriveType::Removable) + k);
}

int driveSkipIndex(DriveType type)
{
    return int(type) - int(DriveType::Removable);
}

bool driveSkipped(int k)
{
    const QString stored =
        platform::settings().get(kDriveSkipSettingsSection, QString::number(k), QStringLiteral("0")).trimmed();
    return stored.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || vb::Val(stored) != 0;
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
    platform::settings().save(kDriveSkipSettingsSection, QString::number(k),
                              skip ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace orv
