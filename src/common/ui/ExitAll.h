#pragma once

#include <QString>

namespace orv {

// -1 while the program makes its final exit: windows that would show the main
// window again when they close skip that then.
extern int ExitAllFlag;

// True once the program ends from outside (a signal), where nobody is there
// to answer: a window that would ask whether to stop its work stops it.
extern bool ExitWithoutQuestions;

// Unloads every loaded window but the first (the main window, whose own
// unload is running), last loaded first. True when a window refused to close.
bool ExitAll(int flag);

// Whether a window of exactly that name (letter case counts) is loaded.
bool IsFormLoaded(const QString &name);

} // namespace orv
