#pragma once

#include "common/CommonSettingsKeys.h"

#include <array>

// The settings that printing reads, each named once with its default: the
// places of the panels on the page, the top panel's cutting lines, the
// upside-down upper strip, the print codes and print smoothing.
namespace orv::printkeys {

using commonkeys::Key;

// Panel corners in twips: on the shared page, and each panel printed alone.
inline constexpr Key pmblft{"MRG", "pmblft", "100"};
inline constexpr Key pmbtop{"MRG", "pmbtop", "1200"};
inline constexpr Key pmtlft{"MRG", "pmtlft", "7100"};
inline constexpr Key pmttop{"MRG", "pmttop", "100"};
inline constexpr Key pmblfts{"MRG", "pmblfts", "100"};
inline constexpr Key pmbtops{"MRG", "pmbtops", "1200"};
inline constexpr Key pmtlfts{"MRG", "pmtlfts", "100"};
inline constexpr Key pmttops{"MRG", "pmttops", "100"};
// Cutting lines of the top panel: 0 fold lines, 1 inner box, 2 short outline.
inline constexpr Key tplyo{"MRG", "tplyo", "0"};

// Not 0: the upper strip prints upside down.
inline constexpr Key ForceDepRes{"CColors", "ForceDepRes", "0"};

// The print codes "0"/"1"; all are off at first but PEC1.
inline constexpr std::array<Key, 12> PEC = {{{"CColors", "PEC0", "0"},
                                             {"CColors", "PEC1", "1"},
                                             {"CColors", "PEC2", "0"},
                                             {"CColors", "PEC3", "0"},
                                             {"CColors", "PEC4", "0"},
                                             {"CColors", "PEC5", "0"},
                                             {"CColors", "PEC6", "0"},
                                             {"CColors", "PEC7", "0"},
                                             {"CColors", "PEC8", "0"},
                                             {"CColors", "PEC9", "0"},
                                             {"CColors", "PEC10", "0"},
                                             {"CColors", "PEC11", "0"}}};

// The preview's ruler unit: "1" millimetres, anything else inches.
inline constexpr Key SOP3{"CColors", "SOP3", "0"};
// Render printing: "True" smooths the pictures of every print job.
inline constexpr Key Rend{"CColors", "Rend", "False"};

} // namespace orv::printkeys
