#pragma once

class QFont;
class QString;

namespace orv {

// The width of a single line of text in twips, measured as a 96-dpi screen
// shows it (15 twips a pixel), whatever the machine's own resolution: the
// program's width limits were set on such screens. The font's point size
// decides the pixel size.
int textWidthTwips(const QFont &font, const QString &text);

} // namespace orv
