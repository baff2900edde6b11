#pragma once

#include "common/CommonSettingsKeys.h"

// The button dropper's settings, each named once with its default.
namespace orv::buttonkeys {

using commonkeys::Key;
using commonkeys::readText;
using commonkeys::writeText;

// "1": the dropper keeps its options below between openings (the options
// window also shows or hides the dropper's menu item by it).
inline constexpr Key BDr{"CColors", "BDr", "1"};
// Drop mode: "0" place, "1" tile.
inline constexpr Key BdrDTDP{"CColors", "BdrDTDP", "0"};
// Size mode: "0" the picture's own size, "1" a chosen size.
inline constexpr Key BdrFSCS{"CColors", "BdrFSCS", "0"};
// The index of the predefined size.
inline constexpr Key BdrOT{"CColors", "BdrOT", "0"};

} // namespace orv::buttonkeys
