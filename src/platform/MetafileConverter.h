#pragma once

#include <QImage>
#include <QString>

namespace orv {

// What the metafile module does: draws a Windows metafile whose header was
// found sound (an EMF through libemf2svg, a WMF through libwmf, each turned
// into SVG and drawn at the picture's own size on white). The converters and
// Qt SVG stay out of the program until the first metafile: the module (built
// from platform/metafiles/) is loaded then and gives this one function.
// False, with why, when the file cannot be drawn.
inline constexpr char kMetafileConverterEntry[] = "orvanta_draw_metafile";
using MetafileConverterEntry = bool (*)(bool enhanced, const QByteArray &data, QImage &picture, QString &why);

} // namespace orv
