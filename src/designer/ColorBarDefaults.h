#pragma once

#include "platform/Colors.h"

#include <array>

namespace orv {

// The colour bar's own palette: black drawing colour, the 16 standard colours
// on the saved swatches, white for the rest and the replacer. A first start
// stores it; swatches no setting names keep it.
std::array<BgrColor, 27> defaultColorBar();

} // namespace orv
