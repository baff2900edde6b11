/*
 * Recognises paths that name no file and words the reason, so a writer's error box can add it
 * beneath its own text.
 */
#include "platform/NoFileNamed.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

bool namesNoFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // fileName is empty for an empty path and for one ending in a slash, so both count, as do the
    // two dot names.
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
}

QString noFileNamedText(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("No file name was given.");
    if (path.endsWith(u'/'))
        return QStringLiteral("The name %1 ends in a slash, so it names a folder, not a file.")
            .arg(QDir::toNativeSeparators(path));
    // For "a/.." this quotes "..".
    return QStringLiteral("The name %1 ends in \"%2\", so it names a folder, not a file.")
        .arg(QDir::toNativeSeparators(path), QFileInfo(path).fileName());
}

QString withWhyNoFileIsNamed(const QString &text, const QString &path)
{
    // The reason follows after a CRLF; a path that names a file leaves text unchanged.
    return namesNoFile(path) ? text + QStringLiteral("\r\n") + noFileNamedText(path) : text;
}

} // namespace orv
