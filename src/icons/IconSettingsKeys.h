#pragma once

#include "common/CommonSettingsKeys.h"

// The settings the icon list viewer reads and writes, each named once with
// its default.

namespace orv::iconkeys {

using commonkeys::Key;

// The cleaners' sample size, 10 to 500.
inline constexpr Key PSECount{"CColors", "PSECount", "10"};
// Whether each cleaner asks before it runs: "1" asks, "0" cleans at once.
inline constexpr Key PreclenFP{"CColors", "PreclenFP", "1"};
inline constexpr Key PreclenNiF{"CColors", "PreclenNiF", "1"};
// "1" when the page count's explanation is no longer wanted.
inline constexpr Key ICV{"CColors", "ICV", "0"};
// The name offered when a list is saved.
inline constexpr Key iName{"CColors", "iName", "Icnlst"};

} // namespace orv::iconkeys
