/*
 * Maps a drive-skip mark index to its menu caption; k must lie in 0 to kDriveSkipCount - 1.
 */
#include "icons/SearchDriveSkips.h"

namespace orv {

const char *driveSkipCaption(int k)
{
    static const std::array<const char *, kDriveSkipCount> captions{"REMOVABLE DRIVES", "FIXED DRIVES", "REMOTE DRIVES",
                                                                    "CDROM DRIVES", "RAMDISK DRIVES"};
    return captions[size_t(k)];
}

} // namespace orv
