#pragma once

#include <QString>

namespace orv {

// What the project checker is set to do with orphaned files, as the
// question before it names it.
QString OrphanFileOptionText();

// After a restore that carried projects or templates: starts the project
// checker of the program folder when the settings ask for it (after a
// question when they say so). The checker runs only from the program folder,
// with "/pta" as its one argument; when it is not there the user is told.
void RunProjectChecker();

} // namespace orv
