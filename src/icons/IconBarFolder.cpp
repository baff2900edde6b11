#include "icons/IconBarFolder.h"

#include "platform/FileCopy.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orv {

QString iconBarFolder()
{
    return platform::programFolder().path(QStringLiteral("Duvuzivudi"));
}

int copyIconIntoFolder(const QString &source, const QString &folder)
{
    const QString name = source.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    const QString target = QDir(folder).filePath(name);
    const QString sourceFile = QFileInfo(source).canonicalFilePath();
    if (name.isEmpty() || sourceFile.isEmpty())
        return vb::FileNotFound;
    // Replacing a file by itself through a temporary copy would succeed and
    // hide the mistake; the user is told instead, and the file stays.
    if (sourceFile == QFileInfo(target).canonicalFilePath())
        return vb::PermissionDenied;
    FileWriteFailure failure;
    return copyFileReplacing(source, target, {}, &failure) ? 0 : failure.number;
}

} // namespace orv
