#pragma once

#include "common/CommonSettingsKeys.h"

// The settings the main window reads at its start and writes at exit, each
// named once with the default its reader passes.
namespace orv::mainkeys {

using commonkeys::Key;

inline constexpr Key ECMmb{"CColors", "ECMmb", "0"};
inline constexpr Key OUL{"LUO", "OUL", "0"};
inline constexpr Key sTips{"CColors", "sTips", "1"};
inline constexpr Key Exprt{"CColors", "Exprt", "0"};
inline constexpr Key tmpM{"CColors", "tmpM", "1"};
inline constexpr Key dfPath{"CColors", "dfPath", ""};

// Numbered sections, read and written by key "0", "1", ...
inline constexpr const char *CCRM = "CCRM";
inline constexpr const char *CCRMs = "CCRMs";

// The font list file of the program folder, rewritten at every exit.
inline constexpr const char *fontListFile = "fontlst.ovfts";

} // namespace orv::mainkeys
