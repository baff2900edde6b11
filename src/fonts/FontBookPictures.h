#pragma once

#include "fonts/FontBookTest.h"

#include <QImage>

namespace orv {

// The font book test's own drawings: every option's picture and the second
// pictures the instruction sheet prints (the feeds turned end for end and the
// sorted stacks of the start options). Results have no second picture.
QImage fontBookPicture(FontBookPicture which);

// Sizes in pixels, at the screen's 15 twips a pixel.
inline constexpr QSize kFontBookAnswerPictureSize{170, 66};
inline constexpr QSize kFontBookStartPictureSize{300, 228};
inline constexpr QSize kFontBookStackPictureSize{200, 180};

} // namespace orv
