#pragma once

#include <Qt>

namespace orv {

// A check box's value as the settings keep it: 0 clear, 1 ticked, 2 grey.
// Any other number shows the box clear.
Qt::CheckState checkStateOf(int value);
int valueOf(Qt::CheckState state);

} // namespace orv
