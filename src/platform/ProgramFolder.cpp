#include "platform/ProgramFolder.h"

#include <QDir>

namespace orv {
namespace {
// Runs of slashes become one (a pattern for it was compiled at every start).
QString foldSeparators(const QString &path)
{
    QString folded;
    folded.reserve(path.size());
    for (const QChar c : path)
        if (c != QLatin1Char('/') || !folded.endsWith(QLatin1Char('/')))
            folded.append(c);
    return folded;
}
} // namespace

QString toSlashes(const QString &path)
{
    QString result = path;
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

ProgramFolder::ProgramFolder(QString root) : root_(foldSeparators(toSlashes(root)))
{
    // The root is handed out like the old program folder: without a trailing
    // separator, so callers can append "\name" as they always did.
    if (root_.size() > 1 && root_.endsWith(QLatin1Char('/')))
        root_.chop(1);
}

QString ProgramFolder::defaultRoot()
{
    const QString home = qEnvironmentVariable("ORVANTA_HOME");
    if (!home.isEmpty())
        return home;
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/Orvanta");
}

QString ProgramFolder::path(const QString &relative) const
{
    return foldSeparators(root_ + QLatin1Char('/') + toSlashes(relative));
}

} // namespace orv
