#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace orv::test {

// A press or release of the button, or a move with it held, delivered through
// the application as the window system's would be.
inline void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPoint at = {5, 5})
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), changed, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace orv::test
