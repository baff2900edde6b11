#pragma once

#include "platform/Colors.h"

class QImage;

namespace orv {

struct DesignControls;

// What changes the end-label strips. One end-label picture serves both
// strips, so each command paints both alike, pushes the lower strip's image
// first and marks the design as changed.
void applyEndLabelTextColor(DesignControls &controls, BgrColor color);
void paintEndLabelStripColor(DesignControls &controls, BgrColor color);
// The picture stretched over both strips' insides, whatever its shape.
void paintEndLabelPicture(DesignControls &controls, const QImage &picture);

} // namespace orv
