/*
 * Puts keys, clicks and closes into Qt's window system queue with asynchronous delivery, where
 * they wait until the event loop next takes them. Each goes to the native QWindow of the widget's
 * top-level window, so that window must already have one.
 */
#include "support/QueuedInput.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace orv::test {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

void queueKeyClick(QWidget *widget, int key, const QString &text)
{
    QWindow *window = widget->window()->windowHandle();
    // A press and a release of the same key and text, with no modifier: one click.
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

void queueMouseClick(QWidget *widget, QPoint at)
{
    QWindow *window = widget->window()->windowHandle();
    // Relative to the top-level window: a point (5, 5) in a child placed at (100, 40) there
    // becomes (105, 45).
    const QPointF local = widget->mapTo(widget->window(), at);
    const QPointF global = widget->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    // For the release no button is held any more, and the left one is the one that changed.
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

void queueCloseBox(QWidget *widget)
{
    QWindowSystemInterface::handleCloseEvent<Queued>(widget->window()->windowHandle());
}

} // namespace orv::test
