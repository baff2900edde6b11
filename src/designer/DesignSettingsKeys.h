#pragma once

#include "common/CommonSettingsKeys.h"

// The settings that hold the design's working values (the custom colours, the
// airbrush and picture-text bars, the end-label title's format, the colour
// bar), each named once with the default its reader passes.
namespace orv::designkeys {

using commonkeys::Key;

inline constexpr Key RFbut{"CColors", "RFbut", "True"};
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
// The end-label font list: families found at the last loading, and the
// count the font list file held ("0": never loaded).
inline constexpr Key NPFA{"CColors", "NPFA", "1"};
inline constexpr Key previousFontCount{"QLNFts", "0", "0"};
// The multiline text window's spectrum shown ("1") at its last close.
inline constexpr Key MultlineClr{"CColors", "MultlineClr", "0"};
// The hint line switched off ("1") or on.
inline constexpr Key HBT{"CColors", "HBT", "0"};

// The colour bar's numbered section, read and written by key "0", "1", ...
inline constexpr const char *CCF = "CCF";

} // namespace orv::designkeys
