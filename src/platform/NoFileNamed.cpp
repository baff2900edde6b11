#include "platform/NoFileNamed.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

bool namesNoFile(const QString &path)
{
    return QFileInfo(path).fileName().isEmpty();
}

QString noFileNamedText(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("No file name was given.");
    return QStringLiteral("The name %1 ends in a slash, so it names a folder, not a file.")
        .arg(QDir::toNativeSeparators(path));
}

QString withWhyNoFileIsNamed(const QString &text, const QString &path)
{
    return namesNoFile(path) ? text + QStringLiteral("\r\n") + noFileNamedText(path) : text;
}

} // namespace orv
