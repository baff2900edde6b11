#pragma once

#include "common/DriveSkipSettings.h"

namespace orv {

// The menu's caption of drive-skip mark k, in the menu's order: removable,
// fixed, remote, CD-ROM, RAM disk.
const char *driveSkipCaption(int k);

} // namespace orv
