#pragma once

#include "common/CommonSettingsKeys.h"

#include <QString>
#include <Qt>
#include <optional>

// The rules of the font colour window: which of the font viewer's two colours
// a pick changes, and how the window says which one it is working on.
namespace orv {

enum class FontListColor { Font, Back };

// Swatches 0 to 15 hold the 16-colour palette; the two after them show the
// viewer's colours as they stand.
inline constexpr int kPaletteSwatchCount = 16;
inline constexpr int kBackColorSwatch = 16;
inline constexpr int kFontColorSwatch = 17;

int swatchOf(FontListColor color);

// Which colour a mouse press on a swatch sets. With the mouse toggle ticked
// the button decides: left the font colour, right the background, any other
// button none. Without it every button sets the colour the options have chosen.
std::optional<FontListColor> swatchPressTarget(bool mouseToggle, Qt::MouseButton button, FontListColor chosen);

// The window's caption while it works on that colour.
QString fontColorWindowCaption(FontListColor color);

namespace fontkeys {
// The mouse toggle of the font colour window, "0" or "1".
inline constexpr commonkeys::Key fbTogs{"CColors", "fbTogs", "0"};
} // namespace fontkeys

} // namespace orv
