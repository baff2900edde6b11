#pragma once

#include "platform/Colors.h"

class QImage;
class QPoint;
class QPointF;

namespace orv {

struct DesignControls;

// What changes the end-label strips. One end-label picture serves both
// strips, so each command paints both alike, pushes the lower strip's image
// first and marks the design as changed.
void applyEndLabelTextColor(DesignControls &controls, BgrColor color);
void paintEndLabelStripColor(DesignControls &controls, BgrColor color);
// Both strips and their colour labels take the colour as their back colour,
// filled over the whole strip, without an undo step.
void setEndLabelStripBackColor(DesignControls &controls, BgrColor color);
// The picture stretched over both strips' insides, whatever its shape.
void paintEndLabelPicture(DesignControls &controls, const QImage &picture);

// A button picture placed on both strips with its grab point (in the
// picture's pixels) at the drop point (in a strip's twips).
void stampButtonOnEndLabels(DesignControls &controls, const QImage &button, QPointF dropTwips, QPoint grabPixels);
// A drop on a title label lands where a drop on its strip at that point would.
QPointF endLabelDropPointOnTitle(const DesignControls &controls, int title, QPointF inTitleTwips);

} // namespace orv
