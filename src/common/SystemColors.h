#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <optional>

namespace orv {

class Canvas;

// The 3D colours of the desktop scheme that button pictures and frames are
// drawn in; filled by LoadSystemColors (which also puts them back for tests).
extern BgrColor BtnFaceColor;
extern BgrColor BtnShadowColor;
extern BgrColor BtnHighlightColor;
extern BgrColor BtnDkShadowColor;
extern BgrColor BtnLightColor;

void LoadSystemColors();

// The 16-colour palette; empty for an index outside 0..15.
std::optional<BgrColor> QBColorValue(int index);

// Button pictures are drawn on light grey; these modes fit them to the scheme.
enum RecolorMode : int {
    RecolorToFace = 0,    // light grey becomes the button face
    RecolorDisabled = -1, // everything but light grey and the face becomes the shadow
};

// Recolours the points x = 0..width, y = 0..height of image (both ends
// included, points outside the image skipped) by mode; any other mode changes
// nothing.
void recolorImage(QImage &image, int height, int width, int mode, BgrColor face, BgrColor shadow);

// The same on the picture of a picture box in the current button colours;
// callers pass the box's scale height and width in pixels. Only boxes that
// keep their picture in an image can be recoloured.
void RecolorPicture(Canvas &picture, int height, int width, int mode);

} // namespace orv
