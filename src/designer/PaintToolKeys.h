#pragma once

#include "common/CommonSettingsKeys.h"

// The cursor resource numbers chosen for the tools that let the user pick
// their cursor (section CCur), each named once with the default its reader passes.
namespace orv::painttoolkeys {

using commonkeys::Key;

using commonkeys::ERCur;                            // eraser
using commonkeys::PBCur;                            // paint brush
inline constexpr Key SDCur{"CCur", "SDCur", "301"}; // select/crop

} // namespace orv::painttoolkeys
