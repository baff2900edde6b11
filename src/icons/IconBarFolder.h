#pragma once

#include <QString>

namespace orv {

// The folder of the icon bar's icons, in the program folder.
QString iconBarFolder();

// Copies the icon file at source into folder under its own name (the part of
// the path after its last "/" or "\"), replacing a file of that name. Returns
// 0, or the runtime's error number of the failure: a file copied onto itself
// is refused as Permission denied and left as it was.
[[nodiscard]] int copyIconIntoFolder(const QString &source, const QString &folder);

} // namespace orv
