#pragma once

#include <QString>

namespace orv {

// -1 while the program makes its final exit: windows that would show the main
// window again when they close skip that then.
extern int ExitAllFlag;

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
