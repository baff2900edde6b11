#pragma once

#include "platform/Images.h"

namespace orv {

// Reads a Windows metafile: an EMF through libemf2svg, a WMF through libwmf,
// each turned into SVG and drawn at the picture's own size on white. A
// damaged file fails as a picture that cannot be read.
PictureResult renderMetafile(PictureFormat format, const QByteArray &data);

} // namespace orv
