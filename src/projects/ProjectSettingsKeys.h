#pragma once

#include "common/CommonSettingsKeys.h"

// The settings that name new design files, each named once with its default.
namespace orv::projectkeys {

using commonkeys::Key;
using commonkeys::readNumber;
using commonkeys::readText;
using commonkeys::writeText;

// Bases of the names proposed for new case projects and templates.
inline constexpr Key pName{"CColors", "pName", "CasProj"};
inline constexpr Key tName{"CColors", "tName", "Template"};
// Counters of the saves: bookkeeping only, the proposal comes from the folder.
inline constexpr Key oRLock{"CColors", "oRLock", "0"};
inline constexpr Key oRLockT{"CColors", "oRLockT", "0"};

// The case-projects browser: thumbnails shown, delete asks first, and a
// double-click on a thumbnail applies that panel.
inline constexpr Key CasPre{"CColors", "CasPre", "1"};
inline constexpr Key CkNoDLTE{"CColors", "CkNoDLTE", "1"};
inline constexpr Key CPreDC{"CColors", "CPreDC", "False"};

// The name the export dialog proposes.
inline constexpr Key exName{"CColors", "exName", "Ex_Proj"};

// The folder of the sample templates on the program CD; empty while none is chosen.
inline constexpr Key CDTEMPPATH{"CColors", "CDTEMPPATH", ""};

} // namespace orv::projectkeys
