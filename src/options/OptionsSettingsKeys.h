#pragma once

#include "common/CommonSettingsKeys.h"

#include <array>

// The settings the options window reads and writes that no other part of the
// program names, each named once with the default its reader passes.
namespace orv::optionkeys {

using commonkeys::Key;

inline constexpr Key rName{"CColors", "rName", "Rings"};
inline constexpr Key iName{"CColors", "iName", "Icnlst"};
inline constexpr Key pLName{"CColors", "pLName", "Cuspal"};

// A non-empty value lets the template saving name be "OVTempl" without a warning.
inline constexpr Key RestrictedOVTempl{"CColors", "RestrictedOVTempl", ""};

inline constexpr Key PreclenFP{"CColors", "PreclenFP", "1"};
inline constexpr Key PreclenNiF{"CColors", "PreclenNiF", "1"};
inline constexpr Key buOSS{"CColors", "buOSS", "0"};
inline constexpr Key BDr{"CColors", "BDr", "1"};

} // namespace orv::optionkeys
