/*
 * Packs a dragged control into MIME data, reads it back, and decides from a control's mouse events
 * when a drag starts. controlDragData marks labels and other controls with separate types and adds
 * a colour when one is given; droppedControl reverses this. DragStartWatch keeps the left-press
 * point between events.
 */
#include "designer/ui/ControlDrag.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace orv {

namespace {

// One private type each for a plain control and for a label, plus one for the optional colour.
const QString kControlType = QStringLiteral("application/x-orvanta-control");
const QString kLabelType = QStringLiteral("application/x-orvanta-label");
const QString kColorType = QStringLiteral("application/x-orvanta-color");

// Members of an indexed group are named "name" or "name_index".
QString groupName(const QWidget &control)
{
    const QString name = control.objectName();
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    // Cuts at the last underscore: "lblDrwcolor_3" gives "lblDrwcolor"; a name with no underscore,
    // or with only a leading one, stays whole.
    return cut > 0 ? name.left(cut) : name;
}

} // namespace

QMimeData *controlDragData(const QWidget &source, std::optional<BgrColor> color)
{
    auto *data = new QMimeData;
    const bool isLabel = qobject_cast<const QLabel *>(&source) != nullptr;
    data->setData(isLabel ? kLabelType : kControlType, groupName(source).toUtf8());
    if (color)
        data->setData(kColorType, colorText(*color).toLatin1());
    return data;
}

std::optional<DroppedControl> droppedControl(const QMimeData &data)
{
    DroppedControl dropped;
    // The label type wins when both types are present; with neither, the data did not come from a
    // control.
    dropped.isLabel = data.hasFormat(kLabelType);
    if (!dropped.isLabel && !data.hasFormat(kControlType))
        return std::nullopt;
    dropped.name = QString::fromUtf8(data.data(dropped.isLabel ? kLabelType : kControlType));
    if (data.hasFormat(kColorType))
        dropped.color = parseColor(QString::fromLatin1(data.data(kColorType)));
    return dropped;
}

void startControlDrag(QWidget &source, std::optional<BgrColor> color)
{
    auto *drag = new QDrag(&source);
    drag->setMimeData(controlDragData(source, color));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

DragPress DragStartWatch::follow(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto &mouse = static_cast<const QMouseEvent &>(event);
        // Only a left press arms the watch; other presses leave any earlier point as it was.
        if (mouse.button() == Qt::LeftButton)
            pressedAt_ = mouse.position().toPoint();
        return DragPress::Nothing;
    }
    case QEvent::MouseMove: {
        const auto &mouse = static_cast<const QMouseEvent &>(event);
        // Example: with a start distance of 10, moving 6 right and 5 down (11) starts the drag,
        // while 4 and 5 (9) does not.
        if (!pressedAt_ || !(mouse.buttons() & Qt::LeftButton) ||
            (mouse.position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return DragPress::Nothing;
        // Clearing the point means one press starts at most one drag, and its release is not a
        // click.
        pressedAt_.reset();
        return DragPress::Drag;
    }
    case QEvent::MouseButtonRelease: {
        // A release of any button counts as a click while a left press is still armed.
        const bool click = pressedAt_.has_value();
        pressedAt_.reset();
        return click ? DragPress::Click : DragPress::Nothing;
    }
    default:
        return DragPress::Nothing;
    }
}

} // namespace orv
