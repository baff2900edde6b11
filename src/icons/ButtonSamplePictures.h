#pragma once

#include <QString>

namespace orv {

// The button dropper's own pictures: a few of each category, drawn here and
// written into folder as JPEG files when folder holds no button picture at
// all, each whole or not at all. Returns the number of files written.
int writeSampleButtonPictures(const QString &folder);

} // namespace orv
