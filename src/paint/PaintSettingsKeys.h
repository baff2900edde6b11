#pragma once

#include "common/CommonSettingsKeys.h"

// The settings of the paint windows, each named once with its default.
namespace orv::paintkeys {

// The name the gradient favourites offer for a new entry.
inline constexpr commonkeys::Key gName{"CColors", "gName", "Fav"};

// The zoom window's power, "1" to "4" for 4x to 16x.
inline constexpr commonkeys::Key Zmpwr{"CColors", "Zmpwr", "1"};

} // namespace orv::paintkeys
