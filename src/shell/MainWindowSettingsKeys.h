#pragma once

#include "common/CommonSettingsKeys.h"

// The settings the main window reads at its start and writes at exit, each
// named once with the default its reader passes.
namespace orv::mainkeys {

using commonkeys::Key;

using commonkeys::ECMmb;
using commonkeys::Exprt;
using commonkeys::OUL;
using commonkeys::sTips;
using commonkeys::tmpM;
inline constexpr Key dfPath{"CColors", "dfPath", ""};

// Numbered sections, read and written by key "0", "1", ...
inline constexpr const char *CCRM = "CCRM";
using commonkeys::CCRMs;

// The font list file of the program folder, rewritten at every exit.
inline constexpr const char *fontListFile = "fontlst.ovfts";

} // namespace orv::mainkeys
