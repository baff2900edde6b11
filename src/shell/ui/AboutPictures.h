#pragma once

#include <QIcon>
#include <QPixmap>

namespace orv {

// The pictures the about box draws itself: the program's icon, the logo that
// blinks in, and the small icons of its list, by index.
QPixmap aboutIconPicture(int size);
QPixmap aboutLogoPicture(int size);
QIcon aboutListIcon(int index);

} // namespace orv
