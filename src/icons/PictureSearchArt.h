#pragma once

#include <QImage>

namespace orv {

// The picture search's small pictures, drawn by code.

// A folder indicator: a lamp, lit when the folder holds pictures of its type.
QImage folderIndicatorPicture(bool lit);

// One of the four frames of the scanning animation (0 to 3): a magnifier
// moving along a row of pictures.
inline constexpr int kScanFrameCount = 4;
QImage scanFramePicture(int frame);

} // namespace orv
