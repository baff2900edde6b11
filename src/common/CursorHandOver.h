#pragma once

#include <QString>
#include <Qt>

namespace orv {

// While the program works, a busy, application-starting, progress or drop
// cursor read from a cursor file stands in for the arrow over this program's
// windows (never the desktop's); RestoreCursor gives the arrow back. A cursor
// switched off in the settings, or a file that is missing or bad, changes
// nothing.
void SetBusyCursor();
void SetAppStartCursor();
void SetProgressCursor();
void SetDropCursor();
void PreviewCursorFile(const QString &path);

// The program-wide pointer, shown over every window of the program (a sizing
// shape while a grab handle was crossed last, for example); it is set only
// when it differs and stays until RestoreCursor puts the default back.
void SetScreenPointer(Qt::CursorShape shape);

// Puts the normal pointer back. Returns 1 when a custom cursor stood (the
// arrow saved before the first one is back), 0 when none stood; calling it
// again is harmless.
long RestoreCursor();

} // namespace orv
