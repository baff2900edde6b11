#include "backup/WrittenFilesCheck.h"

#include "platform/InputFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <limits>
#include <memory>

namespace orv {
namespace {

// Small enough that a stop asked on the slowest stick is heard within a second.
constexpr qint64 kCheckChunk = 256 * 1024;
constexpr qint64 kAnySize = std::numeric_limits<qint64>::max();

enum class Match { Same, Differs, SourceUnread, Stopped };

bool readWhole(QIODevice &device, char *into, qint64 count)
{
    while (count > 0) {
        const qint64 got = device.read(into, count);
        if (got <= 0)
            return false;
        into += got;
        count -= got;
    }
    return true;
}

Match compareWithSource(const QString &source, const QString &copy, const std::function<bool()> &goOn)
{
    InputFile from(source, kAnySize);
    if (!from.isOpen())
        return Match::SourceUnread;
    InputFile back(copy, kAnySize);
    if (!back.isOpen() || back.size() != from.size())
        return Match::Differs;
    QIODevice &sourceBytes = from.device();
    QIODevice &copyBytes = back.device();
    const std::unique_ptr<char[]> expected(new char[kCheckChunk]);
    const std::unique_ptr<char[]> found(new char[kCheckChunk]);
    for (qint64 left = from.size(); left > 0;) {
        const qint64 count = std::min(left, kCheckChunk);
        if (!readWhole(sourceBytes, expected.get(), count))
            return Match::SourceUnread;
        if (!readWhole(copyBytes, found.get(), count) || std::memcmp(expected.get(), found.get(), size_t(count)) != 0)
            return Match::Differs;
        left -= count;
        if (!goOn())
            return Match::Stopped;
    }
    return Match::Same;
}

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name);
}

} // namespace

QStringList namesUnder(const QString &root)
{
    QStringList names;
    for (const QFileInfo &entry : entriesOf(root)) {
        names << entry.fileName();
        if (entry.isDir() && !entry.isSymLink())
            for (const QFileInfo &inner : entriesOf(entry.filePath()))
                names << entry.fileName() + u'/' + inner.fileName();
    }
    return names;
}

WrittenFilesVerdict checkWrittenFiles(const WrittenFiles &written,
                                      const std::function<void(const QString &name)> &checking,
                                      const std::function<bool()> &goOn)
{
    WrittenFilesVerdict verdict;
    QSet<QString> writtenNames;
    for (const WrittenCopy &copy : written.copies) {
        if (!goOn()) {
            verdict.stopped = true;
            return verdict;
        }
        checking(copy.name);
        writtenNames << copy.name << copy.name.section(u'/', 0, -2);
        const Match match = compareWithSource(copy.source, written.root + copy.name, goOn);
        if (match == Match::Stopped) {
            verdict.stopped = true;
            return verdict;
        }
        if (match == Match::Differs)
            verdict.differing << copy.name;
    }
    for (const QString &name : namesUnder(written.root))
        if (!writtenNames.contains(name) && !written.keptNames.contains(name))
            verdict.strays << name;
    return verdict;
}

} // namespace orv
