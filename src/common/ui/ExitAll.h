#pragma once

#include <QString>

namespace orv {

// -1 while the program makes its final exit (ExitAll(-1)).
extern int ExitAllFlag;

// Whether the program has begun to end: its final exit, or an end asked from
// outside (a signal), from that moment on, before the event loop has carried
// it out. A window that would bring another back on screen as it closes (the
// main window it minimised or hid, a viewer) leaves it where it is then: a
// window mapped, raised and activated just before the program goes would
// flash up in front of whatever the user does next.
bool ProgramIsEnding();

// The program ends from outside (a signal), where nobody is there to answer:
// from now on every prompt takes its escape or default answer unseen, what it
// would have said goes to the error log, and a window that would ask whether
// to stop its work stops it (platform::nobodyAnswers() tells it).
void ExitWithoutQuestionsFromNowOn();

// Unloads every loaded window but the first (the main window, whose own
// unload is running), last loaded first. True when a window refused to close.
bool ExitAll(int flag);

// Whether a window of exactly that name (letter case counts) is loaded.
bool IsFormLoaded(const QString &name);

} // namespace orv
