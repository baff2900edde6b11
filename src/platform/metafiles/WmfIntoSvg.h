#pragma once

#include <QByteArray>
#include <QString> // before libwmf, whose U8 and U16 macros break it

#include <libwmf/types.h>

namespace orv {

// Plays the metafile opened on this API through libwmf's SVG device (set up
// but for its output) into svg, made true to the metafile. The device copies
// a text into the markup as it is, so each text is handed to it escaped. It
// writes each colour as the nearest name it knows ((200,100,50) as
// "chocolate"), so while it writes a drawing it is handed colours it has
// exact names for in place of the drawing's own, and those names are then
// written as the drawing's own colours in #rrggbb. Takes the API's user data.
bool playWmfIntoSvg(wmfAPI *api, wmfD_Rect *bbox, QByteArray &svg);

} // namespace orv
