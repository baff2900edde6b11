#include "common/FileHelpers.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFileEncoding.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The resources are compiled into a static library, whose registration the
// linker would drop unless something names it.
static void registerProgramResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace orv {

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(toSlashes(path));
    return info.exists() || info.isSymLink();
}

QString resourcePath(const QString &resType, int id)
{
    return QStringLiteral(":/%1/%2").arg(resType.toUpper()).arg(id);
}

void useProgramResources()
{
    static const bool registered = (registerProgramResources(), true);
    Q_UNUSED(registered);
}

std::optional<QByteArray> resourceData(int id, const QString &resType)
{
    useProgramResources();
    QFile resource(resourcePath(resType, id));
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    return resource.readAll();
}

long ExtractResource(int id, const QString &resType, const QString &path)
{
    const std::optional<QByteArray> data = resourceData(id, resType);
    if (!data)
        return kResourceNotFound;
    const QString target = toSlashes(path);
    if (!QFileInfo(target).absoluteDir().exists())
        return vb::PathNotFound;
    // A link in the program folder could point anywhere: the resource
    // replaces the link itself, never the file it names.
    return replaceFilesTogether({{target, *data}}) ? vb::PathFileAccessError : 0;
}

namespace {

// Reads one item starting at pos; pos ends after the item's delimiter. The
// delimiters are ASCII, which both encodings of a list file keep as they are.
QString nextTextListItem(const QString &text, qsizetype &pos)
{
    const qsizetype size = text.size();
    const auto endsItem = [&](qsizetype at) { return text[at] == u',' || text[at] == u'\n' || text[at] == u'\r'; };
    while (pos < size && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    QString item;
    if (pos < size && text[pos] == u'"') {
        const qsizetype close = text.indexOf(QLatin1Char('"'), pos + 1);
        const qsizetype end = close < 0 ? size : close;
        item = text.mid(pos + 1, end - pos - 1);
        pos = close < 0 ? size : close + 1;
        // Whatever follows the closing quote up to the delimiter is not part of the item.
        while (pos < size && !endsItem(pos))
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < size && !endsItem(pos))
            ++pos;
        item = text.mid(start, pos - start).trimmed();
    }
    if (pos < size && text[pos] == u'\r')
        ++pos;
    if (pos < size && (text[pos] == u',' || text[pos] == u'\n'))
        ++pos;
    return item;
}

} // namespace

QStringList readTextList(const QByteArray &data)
{
    const QString text = decodeTextFile(data);
    QStringList items;
    qsizetype pos = 0;
    while (pos < text.size())
        items << nextTextListItem(text, pos);
    return items;
}

QByteArray textListBytes(const QStringList &values)
{
    QString text;
    for (const QString &value : values)
        text += QLatin1Char('"') + value + QLatin1String("\"\r\n");
    return encodeTextFile(text);
}

bool writeTextListFile(const QString &path, const QStringList &values)
{
    return writeFileAtomically(toSlashes(path), textListBytes(values));
}

long CountFileLines(const QString &path)
{
    if (!FileExists(path))
        return 0;
    QFile file(toSlashes(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return long(readTextList(file.readAll()).size());
}

} // namespace orv
