#pragma once

#include "shell/ShellSettingsKeys.h"

// The settings the main window reads at its start and writes at exit, each
// named once with the default its reader passes.
namespace orv::mainkeys {

using shellkeys::Key;

inline constexpr Key Rend{"CColors", "Rend", "False"};
inline constexpr Key RFbut{"CColors", "RFbut", "True"};
inline constexpr Key ECMmb{"CColors", "ECMmb", "0"};
inline constexpr Key OUL{"LUO", "OUL", "0"};
inline constexpr Key previousFontCount{"QLNFts", "0", "0"};
inline constexpr Key NPFA{"CColors", "NPFA", "1"};
inline constexpr Key HBT{"CColors", "HBT", "0"};
inline constexpr Key CC[4] = {{"CColors", "CC1", "16777215"},
                              {"CColors", "CC2", "16777215"},
                              {"CColors", "CC3", "16777215"},
                              {"CColors", "CC4", "16777215"}};
inline constexpr Key Pres{"CColors", "Pres", "15"};
inline constexpr Key PTFSZ{"CColors", "PTFSZ", "24"};
inline constexpr Key TFMT{"CColors", "TFMT", "10"};
inline constexpr Key PTFC[3] = {{"CColors", "PTFC0", "0"}, {"CColors", "PTFC1", "0"}, {"CColors", "PTFC2", "0"}};
inline constexpr Key PTPSZ{"CColors", "PTPSZ", "0"};
inline constexpr Key VTPSZ{"CColors", "VTPSZ", "1"};
inline constexpr Key Lopt1{"CColors", "Lopt1", "True"};
inline constexpr Key Lopt2{"CColors", "Lopt2", "False"};
inline constexpr Key FN{"CColors", "FN", "Arial"};
inline constexpr Key FNB{"CColors", "FNB", "True"};
inline constexpr Key FNI{"CColors", "FNI", "False"};
inline constexpr Key FSZ{"CColors", "FSZ", "14"};
inline constexpr Key sTips{"CColors", "sTips", "1"};
inline constexpr Key Exprt{"CColors", "Exprt", "0"};
inline constexpr Key tmpM{"CColors", "tmpM", "1"};
inline constexpr Key dfPath{"CColors", "dfPath", ""};

// Numbered sections, read and written by key "0", "1", ...
inline constexpr const char *CCF = "CCF";
inline constexpr const char *CCRM = "CCRM";
inline constexpr const char *CCRMs = "CCRMs";

// The font list file of the program folder, rewritten at every exit.
inline constexpr const char *fontListFile = "fontlst.ovfts";

} // namespace orv::mainkeys
