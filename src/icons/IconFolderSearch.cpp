#include "icons/IconFolderSearch.h"

#include "icons/FolderWalker.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace orv {

bool listableSearchName(const QString &name)
{
    return !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('"')) &&
           !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

QStringList AddFolderIcons(const QString &folder, int limit)
{
    const QDir dir(folder);
    QStringList names = dir.entryList(QDir::Files, QDir::NoSort);
    names.removeIf([&dir](const QString &name) {
        return !listableSearchName(name) || !name.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) ||
               !QFileInfo(dir.filePath(name)).isFile();
    });
    std::sort(names.begin(), names.end(), inNameOrder);
    QStringList paths;
    for (const QString &name : names) {
        if (paths.size() >= limit)
            break;
        paths << dir.filePath(name);
    }
    return paths;
}

QString folderSearchResultText(int found)
{
    return QString::number(found) + QStringLiteral(" Icon files found");
}

QString folderSearchResultTitle()
{
    return QStringLiteral("Maximum Limit 32,000");
}

} // namespace orv
