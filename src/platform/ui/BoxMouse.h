#pragma once

#include <QMouseEvent>

namespace orv {

// Hands a mouse event of a floating box to its handlers: press(at) for a left
// press where the box was pressed (its own pixels), move(at, global, leftHeld)
// for every move, release(global) for a left release where it was let go on
// the screen. True when the event was a mouse event (the box takes them all).
template <class Press, class Move, class Release>
bool dispatchBoxMouse(QEvent *event, Press press, Move move, Release release)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            press(mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        move(mouse->position().toPoint(), mouse->globalPosition().toPoint(), bool(mouse->buttons() & Qt::LeftButton));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            release(mouse->globalPosition().toPoint());
        return true;
    }
    default:
        return false;
    }
}

} // namespace orv
