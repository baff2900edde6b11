#pragma once

#include <QString>

namespace orv {

enum class PictureError;

// The runtime's error number for a list entry whose file is not there: 0 when
// the path names an existing file or folder, 53 when its folder is there but
// the file is not, 71 when the folder is gone from a disc the desktop mounts
// under /media or /run/media (the disc was taken out), else 76.
int missingFileError(const QString &path);

// The error number of a failed picture read of an existing file: 481 for
// content that is no picture or a damaged one, 75 when the file cannot be read.
int pictureReadError(PictureError error);

} // namespace orv
