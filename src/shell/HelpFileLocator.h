#pragma once

#include <QString>

namespace orv {

class WriteFailuresTold;

// The application-wide help file that context help falls back to (help file
// path + "::/OVPops.txt"); empty until the start-up has located the help file.
QString applicationHelpFile();
void setApplicationHelpFile(const QString &address);

// What is done when the help file is missing: the user is asked to look for
// it, or (the program could not write its own pages, which was told with the
// cause) the default path is taken without a word.
enum class MissingHelpFile { AskTheUser, TakeTheDefault };

// Finds the help file: the setting dfHlpF when that file exists, else as
// missing says. Returns the path for intSelHelpFile 1 or 2, an empty text
// for any other value.
QString SetHTMLHelpStrings(int intSelHelpFile, MissingHelpFile missing = MissingHelpFile::AskTheUser);

// Writes the help pages the program carries into the Help folder of the
// program folder, each page that is missing or differs from the carried one,
// so a fresh install finds its help and an update brings its new pages. A
// page that could not be written is told to failures.
void InstallDefaultHelpFile(WriteFailuresTold &failures);
// Whether the page the help opens at is in the Help folder.
bool DefaultHelpFileInPlace();

// The warning that the help file is missing (default path named).
void ShowHelpFileMissing();

} // namespace orv
