#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// Writes each of the three list files that is missing from the program folder
// from the program's default (resources CUSTOM 122 to 124). Returns the names
// of those that could not be written; empty when all three are there.
QStringList EnsureListFiles();

// The warning shown when a list file could not be made.
inline constexpr char kMissingListFilesTitle[] = "Missing files";
QString missingListFilesText();

} // namespace orv
