#pragma once

#include <QString>

namespace orv::vb {

// Whether a failed file operation read an existing file or made or wrote one.
enum class FileAccess { Read, Write };

// The runtime's error number for a file operation on path that failed with
// the system's error code (errno): what the program shows and logs. A code of
// 0 (a check of Qt's own refused the operation) is told from what stands at
// the path.
int fileErrorNumber(const QString &path, int systemError, FileAccess access);

} // namespace orv::vb
