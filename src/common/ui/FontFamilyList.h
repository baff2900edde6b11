#pragma once

class QComboBox;
class QListWidget;

namespace orv {

// Adds the font families that FontEnumFilter admits to a list; keep 0 clears
// the list first.
void ListFontFamilies(QListWidget *list, int keep);
void ListFontFamilies(QComboBox *list, int keep);

} // namespace orv
