#pragma once

#include "common/CommonSettingsKeys.h"

// The settings of the icon search window, each named once with its default.
namespace orv::iconsearchkeys {

using commonkeys::Key;
using commonkeys::readsTrue;
using commonkeys::readText;
using commonkeys::writeText;

// Base name of icon list files; the options window sets it, never the search.
inline constexpr Key iName{"CColors", "iName", "Icnlst"};
// The search limit, as text.
inline constexpr Key IncLmt{"CColors", "IncLmt", "32000"};
// The display option: one of the three is "True".
inline constexpr Key sec0{"CColors", "sec0", "True"};
inline constexpr Key sec1{"CColors", "sec1", "False"};
inline constexpr Key sec2{"CColors", "sec2", "False"};
// "Start Search on Load" and "Load Icon Viewer after search", "0" or "1".
inline constexpr Key ICS{"CColors", "ICS", "0"};
inline constexpr Key ICSV{"CColors", "ICSV", "0"};

} // namespace orv::iconsearchkeys
