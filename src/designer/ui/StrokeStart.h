#pragma once

#include <functional>

namespace orv {

class PictureBox;

// Called before a left press or a drop edits a picture: keeps the picture's
// image on its undo stack when the edit draws (a drop always does). The
// magnifier keeps nothing: the zoom window it opens keeps, on closing, each
// picture its session changed as it was before. The extractor, the pointer
// and the select tool keep nothing either.
// The zoom window that a magnifier press opens; the program sets it once.
void setZoomWindowOpener(std::function<void()> open);

void BeginStrokeTop(PictureBox &picTpictureB);
void BeginStrokeBottom(PictureBox &picDPictureB);

} // namespace orv
