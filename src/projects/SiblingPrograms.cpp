/*
 * Starts programs that sit in the program folder; a failed start of the project importer is shown
 * in a message box with its error number and text.
 */
#include "projects/SiblingPrograms.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

namespace orv {

int startSiblingProgram(const QString &name, const QStringList &arguments)
{
    const QString program = platform::programFolder().path(name);
    // A missing file, or a folder of that name, gives FileNotFound without any start; a start the
    // shell refuses gives PathFileAccessError.
    if (!QFileInfo(program).isFile())
        return vb::FileNotFound;
    return platform::shell().startProgram(program, arguments) ? 0 : vb::PathFileAccessError;
}

void startProjectImporter(const QStringList &arguments)
{
    const int error = startSiblingProgram(QStringLiteral("VuvedaVI.exe"), arguments);
    if (error != 0)
        platform::dialogs().msgBox(QStringLiteral("Unable to run Project Importer\r\nError number %1:  %2")
                                       .arg(error)
                                       .arg(vb::errorText(error)),
                                   vbOKOnly, QStringLiteral("Orvanta"));
}

} // namespace orv
