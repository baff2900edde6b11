#pragma once

#include "platform/Colors.h"

#include <QString>
#include <optional>

class QMimeData;

namespace orv {

// A colour dragged out of the colour palette window: one of its cells
// ("lbl2", with the cell's index) or its mixer ("lblCp"). Each source has a
// data type of its own that carries the colour, so a target knows the
// colour without asking the window it came from.
struct PaletteColorDrag {
    QString name; // "lbl2" or "lblCp"
    int index = -1;
    BgrColor color;
};

inline constexpr const char *kPaletteCellDragName = "lbl2";
inline constexpr const char *kPaletteMixerDragName = "lblCp";

// The data of such a drag; the caller owns it until a QDrag takes it.
QMimeData *paletteColorDragData(const PaletteColorDrag &drag);
// The palette colour a drag carries; nothing for data from anywhere else.
std::optional<PaletteColorDrag> droppedPaletteColor(const QMimeData &data);

} // namespace orv
