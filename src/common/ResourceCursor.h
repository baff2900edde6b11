#pragma once

#include <QCursor>
#include <optional>

namespace orv {

// The program's cursor resource of that number, clicking at its hot spot;
// empty when the program carries no readable cursor of that number.
std::optional<QCursor> resourceCursor(int number);

} // namespace orv
