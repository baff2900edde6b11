#pragma once

#include "projects/DesignFileKind.h"

#include <QImage>
#include <array>
#include <functional>

namespace orv {

struct DesignControls;
struct DesignKeys;
struct DesignRecord;

// The design as the designer's controls and the gradient state hold it; the
// picture paths are left empty for the writer to fill.
DesignRecord takeDesignRecord(const DesignControls &controls);

// The images that are saved: top, bottom, and the lower end-label strip.
std::array<QImage, 3> takeDesignPictures(DesignControls &controls);

// Puts the keys that were read into the end-label format and the controls,
// and the gradient values into the gradient state. A key whose text did not
// convert leaves its part as it was and is reported with its error number.
// The title comes after the font, so its width limit applies in the font it
// was saved with, and the alignment after the title, so the titles stand
// where it puts the new text.
void applyDesignKeys(DesignControls &controls, const DesignKeys &keys, const std::function<void(int)> &reportFailure);

// Shows a picture in its panel (for the end label, on both strips). A picture
// of another size is drawn at the top left onto a white picture of the
// panel's size, so the panels keep their size; a null picture empties the
// panel, which then holds no picture and shows its back colour.
void showDesignPicture(DesignControls &controls, DesignPicture which, const QImage &picture);

// The start of a new design: black title on white strips, the title "QLN",
// white pictures. Font, size, style, alignment and gradient stay.
void resetToNewDesign(DesignControls &controls);

} // namespace orv
