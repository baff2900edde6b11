#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// What a file is, judged by its first bytes rather than by its name: a
// cursor (an icon file whose header says type 2) or an animated cursor (a
// RIFF file of form ACON).
enum class CursorFileKind { None, Cursor, AnimatedCursor };

CursorFileKind cursorFileKind(const QByteArray &head);
// Reads the first bytes of the file; None when it is no regular file (links
// followed), is larger than a cursor can be or cannot be read.
CursorFileKind cursorFileKindOf(const QString &path);

} // namespace orv
