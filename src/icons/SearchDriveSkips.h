#pragma once

#include "platform/Drives.h"

#include <array>

namespace orv {

// The drive-type marks of a search window's drive-skip menu, by the menu's
// order: removable, fixed, remote, CD-ROM, RAM disk.
inline constexpr int kDriveSkipCount = 5;
using DriveSkips = std::array<bool, kDriveSkipCount>;
int driveSkipIndex(DriveType type);

// The menu's caption of mark k.
const char *driveSkipCaption(int k);

// The marks as the options window stored them (section DRVS, keys "0" to
// "4"), which a search window takes when it loads.
DriveSkips storedSearchDriveSkips();

} // namespace orv
