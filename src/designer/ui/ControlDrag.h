#pragma once

#include "platform/Colors.h"

#include <QString>
#include <optional>

class QMimeData;
class QWidget;

namespace orv {

// A control dragged onto another, as the drop targets of the designer see
// it: the source's name (an indexed control's name without its index), whether
// it is a label, and the colour it carries when it is a colour swatch.
struct DroppedControl {
    QString name;
    bool isLabel = false;
    std::optional<BgrColor> color;
};

// The data a dragged control carries; the caller owns it until a QDrag takes it.
QMimeData *controlDragData(const QWidget &source, std::optional<BgrColor> color = {});
// The dragged control, or nothing when the data did not come from one.
std::optional<DroppedControl> droppedControl(const QMimeData &data);

// Runs the drag of a control (blocks until it is dropped or given up).
void startControlDrag(QWidget &source, std::optional<BgrColor> color = {});

} // namespace orv
