#pragma once

#include "platform/Drives.h"

#include <QString>
#include <array>

// The drive types that the icon and picture searches of all drives pass over.
namespace orv {

inline constexpr int kDriveSkipKinds = 5;

// Box k of the drive-search page stands for this kind: removable, fixed,
// remote, CD-ROM, RAM disk.
DriveType driveSkipType(int k);

// The captions of the five boxes: the kind followed by its drives' mount
// points in brackets, each point followed by a comma, "Fixed drives (/,/home,)".
std::array<QString, kDriveSkipKinds> FillDriveSkipCaptions(const QList<Drive> &drives);

// The stored choice of box k: true skips the kind.
bool driveSkipped(int k);
void saveDriveSkip(int k, bool skip);

} // namespace orv
