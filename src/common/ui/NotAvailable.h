#pragma once

#include <QString>

namespace orv {

// Tells the user plainly that a command's window is not part of the program
// yet: "<what> is not available yet."
void showNotAvailable(const QString &what);

} // namespace orv
