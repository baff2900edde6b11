#pragma once

class QWidget;

namespace orv {

// The width a window needs for the window manager's frame to show its whole
// title: the title in the bold title-bar font, and room for the frame's
// icon and buttons beside it.
int widthForWindowTitle(const QWidget &window);

} // namespace orv
