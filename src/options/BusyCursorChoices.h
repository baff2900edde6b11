#pragma once

#include "common/CommonSettingsKeys.h"

#include <QString>
#include <array>
#include <optional>

// The three busy cursors as the options window chooses them: animated or
// static, and which file of that kind.
namespace orv {

inline constexpr int kBusyCursorCount = 3;

struct BusyCursorRow {
    const char *animatedCaption;
    const char *staticCaption;
    commonkeys::Key kind;     // "1" animated, "0" static
    commonkeys::Key animated; // path of the animated file, its default under the program folder
    commonkeys::Key still;    // path of the static file
    int animatedResource;     // CUSTOM resources of the default files
    int staticResource;
};

const std::array<BusyCursorRow, kBusyCursorCount> &busyCursorRows();

// The program's cursor folder, ending in "/".
QString cursorFolder();
// The default file of cursor i of that kind, under the program folder.
QString defaultCursorFile(int i, bool animated);

// Makes sure cursor i has a usable file: a path that names an existing file
// or folder is kept; otherwise the default file of the kind (1 animated, 0
// static) is written again from the program's resources. The path the box
// shows afterwards, or the error number of the failed write; nothing for any
// other kind.
struct CursorFileCheck {
    QString path;
    long error = 0;
};
std::optional<CursorFileCheck> RestoreDefaultCursorFiles(const QString &path, int i, int kind);

} // namespace orv
