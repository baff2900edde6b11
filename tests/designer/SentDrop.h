#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace orv::test {

// Drops data at a point of target as the window system delivers a drag that
// ends there: the enter, then the drop when the target took the enter. False
// when the target refused the drag.
inline bool sendDrop(QWidget *target, const QMimeData &data, QPoint at = {5, 5})
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return true;
}

} // namespace orv::test
