#pragma once

#include "platform/Images.h"

namespace orv {

// Reads a Windows metafile through the program's metafile module (see
// MetafileConverter.h), loaded on the first metafile. A damaged file fails as
// a picture that cannot be read.
PictureResult renderMetafile(PictureFormat format, const QByteArray &data);

} // namespace orv
