/*
 * Decides from two settings whether to start the project checker after a restore, asking the user
 * first when the second setting says so. Reports a checker that is missing or that fails to start.
 * The orphan-file option text is shown inside that question.
 */
#include "backup/ProjectChecker.h"

#include "backup/BackupSettingsKeys.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

namespace orv {
namespace {

const char *const kProjectCheckerName = "VuvedaVI";

bool checkerSettingOn(const commonkeys::Key &key)
{
    // Only the number 1 turns a setting on; any other number leaves it off.
    return commonkeys::readNumber(key) == 1;
}

bool userWantsChecker()
{
    const QString question = QStringLiteral("You have set this option to ask...\n\n"
                                            "You have restored from a Backup, this backup contained\n"
                                            "either CaseProject or Template files.\n\n"
                                            "You have set the option to:\n") +
                             OrphanFileOptionText() + QStringLiteral("\n\nRun project integrity checker now?\n\n");
    // vbDefaultButton2 makes No the default, so pressing Enter skips the checker, and only an
    // explicit Yes runs it.
    return platform::dialogs().msgBox(question, vbYesNo + vbQuestion + vbDefaultButton2 + vbSystemModal,
                                      QStringLiteral("?")) == vbYes;
}

} // namespace

QString OrphanFileOptionText()
{
    const QString option = commonkeys::readText(backupkeys::dorp);
    if (option == QLatin1String("0"))
        return QStringLiteral("--Restore dorphin files if any are found.--");
    if (option == QLatin1String("1"))
        return QStringLiteral("--Delete dorphin files if any are found.--");
    // Any value other than "0" or "1", an empty one included, gives the dialog text.
    return QStringLiteral("--Show the dorphin file dialog if any are found.--");
}

void RunProjectChecker()
{
    // dorpro gates the whole run. dorprA is read only when dorpro is on, and it adds the question.
    if (!checkerSettingOn(backupkeys::dorpro))
        return;
    if (checkerSettingOn(backupkeys::dorprA) && !userWantsChecker())
        return;
    const QString checker = platform::programFolder().path(QLatin1String(kProjectCheckerName));
    const QFileInfo info(checker);
    // The path must be a regular file with execute permission; a folder or a non-executable file
    // of that name gets the missing-tool message.
    if (!info.isFile() || !info.isExecutable()) {
        platform::dialogs().msgBox(
            QStringLiteral("The Project Importer tool was not found\n\nPlease reinstall Orvanta..."), vbCritical,
            QString());
        return;
    }
    // A failed start is reported with the fixed PathFileAccessError number and its text, whatever
    // stopped the start.
    if (!platform::shell().startProgram(checker, {QStringLiteral("/pta")}))
        platform::dialogs().msgBox(
            QStringLiteral("Error: %1\n\n%2").arg(vb::PathFileAccessError).arg(vb::errorText(vb::PathFileAccessError)),
            vbExclamation, QString());
}

} // namespace orv
