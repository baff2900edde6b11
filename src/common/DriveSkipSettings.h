#pragma once

#include "platform/Drives.h"

#include <array>

namespace orv {

// The drive types that the icon and picture searches of all drives pass
// over, as the options window stores them and the search windows read them:
// section DRVS, key "0" removable, "1" fixed, "2" remote, "3" CD-ROM, "4" RAM
// disk, "1" to skip and "0" to search.
inline constexpr int kDriveSkipCount = 5;
using DriveSkips = std::array<bool, kDriveSkipCount>;

// The kind that mark k stands for, and the mark of a kind.
DriveType driveSkipType(int k);
int driveSkipIndex(DriveType type);

// The stored choice of mark k: true skips the kind. Any number but 0, or
// "True", reads as a skip, so a hand-edited value keeps its old meaning.
bool driveSkipped(int k);
DriveSkips storedDriveSkips();
void saveDriveSkip(int k, bool skip);

} // namespace orv
