#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace orv::test {

// Input as the display server hands it to the program: put in the window
// system's queue of the widget's window and taken from there whenever the
// event loop next runs, as a key typed or a click made while the program is
// busy. (QTest's own keys and clicks are handled at once, past that queue.)
void queueKeyClick(QWidget *widget, int key, const QString &text = {});
void queueMouseClick(QWidget *widget, QPoint at);
// The window's close box.
void queueCloseBox(QWidget *widget);

} // namespace orv::test
