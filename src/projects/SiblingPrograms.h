#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// Starts a sibling program of the program folder with these arguments; 0, or
// the runtime's error number when it did not start.
int startSiblingProgram(const QString &name, const QStringList &arguments = {});

// Starts the project importer VuvedaVI.exe; a failed start is reported.
void startProjectImporter(const QStringList &arguments = {});

} // namespace orv
