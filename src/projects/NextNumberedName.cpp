#include "projects/NextNumberedName.h"

#include "projects/ProjectSettingsKeys.h"

#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

// The number that the name's stem ends in; 0 when it ends in no digit.
quint64 trailingNumber(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    qsizetype start = stem.size();
    while (start > 0 && stem[start - 1].isDigit() && stem[start - 1].unicode() < 128)
        --start;
    // Runs too long to count are left out rather than wrapped round.
    bool ok = false;
    const quint64 number = stem.mid(start).toULongLong(&ok);
    return ok && number < (quint64(1) << 62) ? number : 0;
}

} // namespace

QString NextNumberedName(const QString &base, const QString &pattern)
{
    const QFileInfo patternInfo(pattern);
    const QDir folder(patternInfo.absolutePath());
    const QStringList names = folder.entryList({patternInfo.fileName()}, QDir::Files);
    quint64 largest = 0;
    for (const QString &name : names)
        largest = std::max(largest, trailingNumber(name));
    const QString number = QString::number(largest < 1 ? 1 : largest + 1);
    if (pattern.endsWith(QLatin1String("OVT")))
        projectkeys::writeText(projectkeys::oRLockT, number);
    else if (pattern.endsWith(QLatin1String("QLN")))
        projectkeys::writeText(projectkeys::oRLock, number);
    return base + number;
}

} // namespace orv
