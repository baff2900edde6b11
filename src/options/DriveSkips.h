#pragma once

#include "common/DriveSkipSettings.h"

#include <QString>
#include <array>

namespace orv {

// The captions of the drive-search page's five boxes: the kind followed by
// its drives' mount points in brackets, each point followed by a comma,
// "Fixed drives (/,/home,)".
std::array<QString, kDriveSkipCount> FillDriveSkipCaptions(const QList<Drive> &drives);

} // namespace orv
