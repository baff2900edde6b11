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

// The drive types the searches of all drives pass over, by key "0" removable,
// "1" fixed, "2" remote, "3" CD-ROM, "4" RAM disk: "1" skip, "0" search.
inline constexpr const char *DRVS = "DRVS";
inline constexpr int kDriveSkipCount = 5;

} // namespace orv::optionkeys
