#pragma once

#include <QString>

namespace orv::platform {

// Where what an unseen prompt would have said goes (the program's error log,
// which the platform cannot reach itself).
using UnansweredReport = void (*)(const QString &what);

// From this call on nobody is there to answer, as the program ends from
// outside (a signal): every prompt of dialogs() and every window shown modal
// through Forms takes its escape or default answer without being shown, and
// report (never null) gets what it would have said. One switch for them all,
// so that no box on any path of that end can hold it up.
void setNobodyAnswers(UnansweredReport report);
// Nobody answers either from the moment a signal asks the program to end
// (platform/EndRequest), before the event loop has carried that end out and
// set the switch above: a window that would come up in between (the tip of
// the day of a main window still loading) would stay up after the signal.
// Where its prompts then go is set here, at the start; null drops them.
void setReportOnceEndIsAsked(UnansweredReport report);
bool nobodyAnswers();
// Prompts are shown again (a test's end).
void clearNobodyAnswers();

// Hands what a prompt answered unseen would have said to the report, as
// `<what> "<title>": <text>` with an empty title or text left out, and the
// answer it took on a line of its own.
void reportUnanswered(const QString &what, const QString &title, const QString &text, const QString &answer);

} // namespace orv::platform
