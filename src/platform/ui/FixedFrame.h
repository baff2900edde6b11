#pragma once

class QWidget;

namespace orv {

// Tells the window manager, each time the window is shown, that the window
// has a title and a border, no minimise or maximise box and no resizing, and
// a close box only when its window flags have one. Qt alone asks an X window
// manager for resizing and, without a close box, leaves the decorations to
// it (which then adds every box). Elsewhere than on X the hints are left as
// they are. The window's size is fixed by its own setFixedSize.
// A window without a close box is not closed by the window system either:
// Alt+F4 or a close the window manager sends does nothing, as its missing
// close box would.
void keepFixedFrame(QWidget *window);

} // namespace orv
