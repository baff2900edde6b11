#pragma once

#include "platform/Colors.h"

#include <QPoint>
#include <QString>
#include <optional>

class QEvent;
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

// What a control's mouse events mean for dragging it: a left press, then a
// move far enough with the button held starts the drag; a release without
// one is a click.
enum class DragPress { Nothing, Drag, Click };
class DragStartWatch {
  public:
    DragPress follow(const QEvent &event);

  private:
    std::optional<QPoint> pressedAt_;
};

} // namespace orv
