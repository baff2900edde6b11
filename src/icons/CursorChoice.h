#pragma once

#include "common/CommonSettingsKeys.h"
#include "designer/PaintTools.h"

#include <QString>
#include <optional>

namespace orv {

// The cursors the custom cursor chooser offers: list item n (1 to 40) is
// cursor resource 296 + n.
inline constexpr int kFirstChooserCursor = 297;
inline constexpr int kLastChooserCursor = 336;
inline constexpr int kChooserCursorCount = kLastChooserCursor - kFirstChooserCursor + 1;

// The three tools whose cursor the user picks, in the chooser's slot order.
inline constexpr int kCursorSlotCount = 3;
struct CursorSlot {
    commonkeys::Key key;   // its default is the slot's default cursor
    const char *errorName; // as the repair message names the slot
    PaintTool tool;
};
const CursorSlot &cursorSlot(int slot);
int defaultCursorOf(int slot);

// The cursor of a list item's text "1" to "40"; nothing for any other text.
std::optional<int> chooserCursorOfItem(const QString &itemText);
// A stored cursor id when it is a whole number from 297 to 336.
std::optional<int> storedChooserCursor(const QString &text);

} // namespace orv
