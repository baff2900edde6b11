#include "icons/IconListFile.h"

#include "common/FileHelpers.h"

#include <QFileInfo>

namespace orv {

QString iconListSaveName(const QString &typed)
{
    if (!QFileInfo(typed).suffix().isEmpty())
        return typed;
    return typed + QLatin1Char('.') + QLatin1String(kIconListSuffix);
}

std::optional<QStringList> OpenIconList(const QString &path)
{
    return readTextListFile(path, kMaxPathListFileBytes);
}

bool SaveIconList(const QString &path, const QStringList &entries)
{
    return writeTextListFile(path, entries);
}

} // namespace orv
