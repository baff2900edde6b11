/*
 * Gathers the settings and registry files whose read failed, logs each one's reason and then shows
 * one box that names them all.
 */
#include "shell/UnreadSettingsNotice.h"

#include "common/ErrorLog.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

#include <QStringList>

namespace orv {

void TellOfUnreadSettings()
{
    const struct {
        QString path;
        QString failure;
    } files[] = {{platform::settings().filePath(), platform::settings().readFailure()},
                 {platform::registry().filePath(), platform::registry().readFailure()}};
    QStringList unread;
    for (const auto &file : files) {
        // An empty failure means the file was read or was not there, so it is neither logged nor
        // named.
        if (file.failure.isEmpty())
            continue;
        unread.append(file.path);
        LogError(
            QStringLiteral("Settings"),
            QStringLiteral("Could not read %1: %2\nThe file is left as it is: nothing is saved into it in this run.")
                .arg(file.path, file.failure),
            QString(), errorLogFileName());
    }
    if (unread.isEmpty())
        return;
    // The box's lines are joined with carriage returns, with a blank line before and after the
    // list of files, one path on each line.
    constexpr QChar lineBreak = QLatin1Char('\r');
    const QString text =
        QStringLiteral("Orvanta could not read its settings from") + lineBreak + lineBreak + unread.join(lineBreak) +
        lineBreak + lineBreak +
        QStringLiteral("It starts with the default settings, and the settings you change now will not be saved, "
                       "so that the file is left as it is.");
    platform::dialogs().msgBox(text, vbOKOnly + vbExclamation, QStringLiteral("Orvanta"));
}

} // namespace orv
