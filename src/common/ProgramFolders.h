#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orv {

// The sub-folders of the program folder, in the order they are created.
const QStringList &programSubfolderNames();

// Creates each missing sub-folder in order (a file of that name counts as
// present, and nothing nested is made). Stops at the first folder that cannot
// be made and returns its path; empty when all are there.
[[nodiscard]] std::optional<QString> CreateProgramFolders();

} // namespace orv
