#pragma once

#include "common/CommonSettingsKeys.h"

// The settings of the paint windows, each named once with its default.
namespace orv::paintkeys {

// The name the gradient favourites offer for a new entry.
inline constexpr commonkeys::Key gName{"CColors", "gName", "Fav"};

} // namespace orv::paintkeys
