#pragma once

class QWidget;

namespace orv {

// Keeps what a file manager drags (files, named by their addresses) out of a
// text box, which in Qt would take the address as typed text. Plain text
// dragged in still lands as it would. A box that scrolls is given its
// viewport, where its drags arrive.
void takeNoFileDrops(QWidget *textBox);

} // namespace orv
