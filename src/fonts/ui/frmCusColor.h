#pragma once

class QWidget;

namespace orv {

class FontListColors;

// The font colour window ("F/B Color" of the font viewer), working on the
// viewer's screen list.
void showFontColorWindow(FontListColors &viewer, QWidget *parent);

} // namespace orv
