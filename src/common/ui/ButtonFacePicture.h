#pragma once

#include <QIcon>

namespace orv {

// A button picture of the program (bitmap resource bitmapId), drawn on light
// grey, with that grey turned into the scheme's button face so the picture
// sits on its button without a patch; a null icon when there is no such
// resource.
QIcon buttonFacePicture(int bitmapId);

} // namespace orv
