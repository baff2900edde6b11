#pragma once

#include <QCursor>
#include <QImage>
#include <optional>

namespace orv {

// The program's cursor resource of that number, clicking at its hot spot;
// empty when the program carries no readable cursor of that number.
std::optional<QCursor> resourceCursor(int number);
// The picture of that cursor resource, as a list shows it.
std::optional<QImage> resourceCursorImage(int number);

} // namespace orv
