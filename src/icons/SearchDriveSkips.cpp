#include "icons/SearchDriveSkips.h"

#include "icons/IconSearchKeys.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace orv {

int driveSkipIndex(DriveType type)
{
    return int(type) - int(DriveType::Removable);
}

const char *driveSkipCaption(int k)
{
    static const std::array<const char *, kDriveSkipCount> captions{"REMOVABLE DRIVES", "FIXED DRIVES", "REMOTE DRIVES",
                                                                    "CDROM DRIVES", "RAMDISK DRIVES"};
    return captions[size_t(k)];
}

DriveSkips storedSearchDriveSkips()
{
    DriveSkips skips{};
    for (int k = 0; k < kDriveSkipCount; ++k)
        skips[size_t(k)] = iconsearchkeys::readsTrue(platform::settings().get(
            QLatin1String(iconsearchkeys::kDriveSkipSection), QString::number(k), QStringLiteral("0")));
    return skips;
}

} // namespace orv
