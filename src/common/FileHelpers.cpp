#include "common/FileHelpers.h"

#include "platform/AtomicFile.h"
#include "platform/InputFile.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFileEncoding.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <string_view>

// The resources are compiled into a static library, whose registration the
// linker would drop unless something names it.
static void registerProgramResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace orv {

bool holdsForbiddenFileNameCharacter(const QString &name)
{
    for (const char c : std::string_view(kForbiddenFileNameCharacters)) {
        if (name.contains(QLatin1Char(c)))
            return true;
    }
    return false;
}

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
// delimiters are ASCII, which both encodings of a list file keep as they are
// (no byte of a UTF-8 sequence is ASCII), so items are cut out before decoding.
QByteArray nextTextListItem(const QByteArray &data, qsizetype &pos)
{
    const qsizetype size = data.size();
    const auto endsItem = [&](qsizetype at) { return data[at] == ',' || data[at] == '\n' || data[at] == '\r'; };
    while (pos < size && (data[pos] == ' ' || data[pos] == '\t'))
        ++pos;
    QByteArray item;
    if (pos < size && data[pos] == '"') {
        const qsizetype close = data.indexOf('"', pos + 1);
        const qsizetype end = close < 0 ? size : close;
        item = data.mid(pos + 1, end - pos - 1);
        pos = close < 0 ? size : close + 1;
        // Whatever follows the closing quote up to the delimiter is not part of the item.
        while (pos < size && !endsItem(pos))
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < size && !endsItem(pos))
            ++pos;
        item = data.mid(start, pos - start).trimmed();
    }
    if (pos < size && data[pos] == '\r')
        ++pos;
    if (pos < size && (data[pos] == ',' || data[pos] == '\n'))
        ++pos;
    return item;
}

const QByteArray &utf8ByteOrderMark()
{
    static const QByteArray mark("\xEF\xBB\xBF");
    return mark;
}

} // namespace

QStringList readTextList(const QByteArray &data)
{
    return readTextListPart(data, std::numeric_limits<qsizetype>::max(), true).items;
}

TextListPart readTextListPart(const QByteArray &data, qsizetype maxItems, bool wholeFile)
{
    TextListPart part;
    QList<QByteArray> items;
    qsizetype pos = data.startsWith(utf8ByteOrderMark()) ? utf8ByteOrderMark().size() : 0;
    while (pos < data.size() && items.size() < maxItems) {
        QByteArray item = nextTextListItem(data, pos);
        // Cut off by the end of what was read, the item may go on in the file.
        const bool delimited = pos < data.size() || data.back() == '\n' || data.back() == ',';
        if (!wholeFile && !delimited)
            break;
        items << std::move(item);
        part.end = pos;
    }
    // One encoding for the whole file: an item alone could pass for UTF-8.
    const TextFileCode code = textFileCode(data.left(part.end));
    for (const QByteArray &item : items)
        part.items << decodeTextFile(item, code);
    return part;
}

QByteArray textListBytes(const QStringList &values, const QString &following)
{
    QString text;
    for (const QString &value : values)
        text += QLatin1Char('"') + value + QLatin1String("\"\r\n");
    return encodeTextFile(text + following);
}

bool writeTextListFile(const QString &path, const QStringList &values)
{
    return writeFileAtomically(toSlashes(path), textListBytes(values));
}

std::optional<QStringList> readTextListFile(const QString &path, qint64 maxBytes)
{
    const std::optional<QByteArray> bytes = InputFile(toSlashes(path), maxBytes).readAll();
    if (!bytes)
        return std::nullopt;
    return readTextList(*bytes);
}

long CountFileLines(const QString &path)
{
    const std::optional<QByteArray> data = InputFile(toSlashes(path), kMaxPathListFileBytes).readAll();
    if (!data)
        return 0;
    // The items are cut out as readTextList cuts them, but not decoded.
    long count = 0;
    for (qsizetype pos = data->startsWith(utf8ByteOrderMark()) ? utf8ByteOrderMark().size() : 0; pos < data->size();
         ++count)
        nextTextListItem(*data, pos);
    return count;
}

} // namespace orv
