#pragma once

#include "common/CommonSettingsKeys.h"

// The colour palette window's settings, each named once with the default its reader passes.
namespace orv::palettekeys {

using commonkeys::Key;

inline constexpr Key dfCPdrg{"CColors", "dfCPdrg", "0"};                      // "Drag on"
inline constexpr Key dfCPbor{"CColors", "dfCPbor", "0"};                      // "Border on"
inline constexpr Key dfColPal{"CColors", "dfColPal", "Palettes/Stdpal.ovcp"}; // the default palette
inline constexpr Key pLName{"CColors", "pLName", "Cuspal"};                   // the name offered when saving

} // namespace orv::palettekeys
