/*
 * Asks about each file in turn and moves it to the trash, counting every file that did not go.
 */
#include "common/ShellDelete.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Shell.h"

#include <QFileInfo>

namespace orv {

int ShellDelete(const QStringList &fileNames)
{
    int failed = 0;
    for (const QString &name : fileNames) {
        const QFileInfo info(name);
        // A folder, a missing path or a link is counted without a question, and a "No" also
        // counts; for example, one file moved, one declined and one folder return 2.
        if (!info.isFile() || info.isSymLink()) {
            ++failed;
            continue;
        }
        if (platform::dialogs().msgBox(QStringLiteral("Move this file to the trash?\r\n%1").arg(name),
                                       vbYesNo + vbQuestion, QStringLiteral("Move to Trash")) != vbYes) {
            ++failed;
            continue;
        }
        if (!platform::shell().moveToTrash(name)) {
            ++failed;
            platform::dialogs().msgBox(QStringLiteral("The file could not be moved to the trash:\r\n%1").arg(name),
                                       vbOKOnly + vbExclamation, QStringLiteral("Move to Trash"));
        }
    }
    return failed;
}

} // namespace orv
