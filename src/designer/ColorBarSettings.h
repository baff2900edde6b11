#pragma once

#include "platform/Colors.h"

#include <array>

namespace orv {

// The drawing colour (0), the 25 saved colours (1..25) and the replacer (26).
using ColorBarColors = std::array<BgrColor, 27>;

// The colour bar as the settings keep it between runs. A first start (no
// colour 0 stored) stores "0" as its marker and gets the bar's own palette.
// Each colour is read by its own key, so a key that is missing or holds no
// colour leaves that one colour at its default instead of moving the rest.
ColorBarColors readColorBarSettings();

// Stores every colour under its own key, as the exit does.
void writeColorBarSettings(const ColorBarColors &colors);

} // namespace orv
