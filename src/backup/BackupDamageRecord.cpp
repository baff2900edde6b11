#include "backup/BackupDamageRecord.h"

#include "backup/BackupTextFile.h"
#include "platform/VbRuntime.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <unistd.h>

#include <variant>

namespace orv {
namespace {

// A name on each line after its kind; a name may hold the separator, the
// kind may not.
const QString kDiffering = QStringLiteral("differs|");
const QString kStray = QStringLiteral("stray|");
// What a record that could not be read leaves in its place: damage not known.
const QString kUnknown = QStringLiteral("unknown|");
// A backup of many thousand files may find them all damaged.
constexpr qsizetype kMaxRecordLines = 100000;

QString recordPath(const QString &backupFolder)
{
    QString path = backupFolder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QLatin1String(kBackupDamageFile);
}

// The names of both lists but those dropped, each once, in their order.
QStringList joined(const QStringList &first, const QStringList &second, const QSet<QString> &dropped)
{
    QStringList names;
    QSet<QString> seen = dropped;
    for (const QStringList *list : {&first, &second})
        for (const QString &name : *list)
            if (!seen.contains(name)) {
                seen.insert(name);
                names << name;
            }
    return names;
}

} // namespace

BackupDamage readBackupDamage(const QString &backupFolder)
{
    const QString path = recordPath(backupFolder);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    const auto read = readBackupFile(path, kMaxRecordLines);
    if (!std::holds_alternative<QStringList>(read))
        return {.unreadable = true};
    BackupDamage damage;
    for (const QString &line : std::get<QStringList>(read)) {
        if (line.startsWith(kDiffering))
            damage.differing << line.mid(kDiffering.size());
        else if (line.startsWith(kStray))
            damage.strays << line.mid(kStray.size());
        else if (line == kUnknown)
            damage.unreadable = true;
        else
            return {.unreadable = true};
    }
    return damage;
}

std::optional<FileWriteFailure> writeBackupDamage(const QString &backupFolder, const BackupDamage &damage)
{
    const QString path = recordPath(backupFolder);
    if (damage.isEmpty()) {
        // A note that is not there is gone already; a link in its place goes too.
        if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
            return std::nullopt;
        return fileFailure(path, errno);
    }
    QStringList lines;
    for (const QString &name : damage.differing)
        lines << kDiffering + name;
    for (const QString &name : damage.strays)
        lines << kStray + name;
    if (damage.unreadable)
        lines << kUnknown;
    FileWriteFailure failure;
    if (writeFileAtomically(path, backupFileBytes(lines), MissingFolder::Fail, &failure))
        return std::nullopt;
    return failure;
}

BackupDamage damageAfterBackup(const BackupDamage &earlier, bool earlierReplaced, const QStringList &rewritten,
                               const BackupDamage &found)
{
    if (earlierReplaced)
        return found;
    const QSet<QString> written(rewritten.begin(), rewritten.end());
    // A name this backup wrote again and then found damaged is named anew.
    const auto stillNamed = [&written](const QStringList &earlierNames, const QStringList &foundNames) {
        QSet<QString> dropped = written;
        for (const QString &name : foundNames)
            dropped.remove(name);
        return joined(earlierNames, foundNames, dropped);
    };
    return {stillNamed(earlier.differing, found.differing), stillNamed(earlier.strays, found.strays),
            earlier.unreadable || found.unreadable};
}

} // namespace orv
