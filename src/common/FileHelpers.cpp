#include "common/FileHelpers.h"

#include "platform/AtomicFile.h"
#include "platform/InputFile.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFileEncoding.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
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

std::optional<QByteArray> programResourceBytes(const QString &resourcePath)
{
    // Any other path would be a file on disk, which only InputFile reads.
    if (!resourcePath.startsWith(QLatin1String(":/")))
        return std::nullopt;
    useProgramResources();
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    return resource.readAll();
}

std::optional<QByteArray> resourceData(int id, const QString &resType)
{
    return programResourceBytes(resourcePath(resType, id));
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
    FileWriteFailure failure;
    return replaceFilesTogether({{target, *data}}, &failure) ? failure.number : 0;
}

namespace {

// Where one item starting at pos lies in data (from..to); pos ends after the
// item's delimiter. The delimiters are ASCII, which both encodings of a list
// file keep as they are (no byte of a UTF-8 sequence is ASCII), so items are
// cut out before decoding.
std::pair<qsizetype, qsizetype> nextTextListItem(const QByteArray &data, qsizetype &pos)
{
    const qsizetype size = data.size();
    const auto endsItem = [&](qsizetype at) { return data[at] == ',' || data[at] == '\n' || data[at] == '\r'; };
    while (pos < size && (data[pos] == ' ' || data[pos] == '\t'))
        ++pos;
    std::pair<qsizetype, qsizetype> item;
    if (pos < size && data[pos] == '"') {
        const qsizetype close = data.indexOf('"', pos + 1);
        item = {pos + 1, close < 0 ? size : close};
        pos = close < 0 ? size : close + 1;
        // Whatever follows the closing quote up to the delimiter is not part of the item.
        while (pos < size && !endsItem(pos))
            ++pos;
    } else {
        item.first = pos;
        while (pos < size && !endsItem(pos))
            ++pos;
        item.second = pos;
        // An unquoted item goes without the white space around it.
        while (item.first < item.second && std::isspace(uchar(data[item.first])))
            ++item.first;
        while (item.second > item.first && std::isspace(uchar(data[item.second - 1])))
            --item.second;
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
    std::vector<std::pair<qsizetype, qsizetype>> items;
    qsizetype pos = data.startsWith(utf8ByteOrderMark()) ? utf8ByteOrderMark().size() : 0;
    while (pos < data.size() && qsizetype(items.size()) < maxItems) {
        const std::pair<qsizetype, qsizetype> item = nextTextListItem(data, pos);
        // Cut off by the end of what was read, the item may go on in the file.
        const bool delimited = pos < data.size() || data.back() == '\n' || data.back() == ',';
        if (!wholeFile && !delimited)
            break;
        items.push_back(item);
        part.end = pos;
    }
    // Each item in the encoding of the line it stands in: an item alone could
    // pass for UTF-8 in a line that is not.
    const TextFileLines lines(QByteArrayView(data).first(part.end));
    part.items.reserve(qsizetype(items.size()));
    for (const auto &[from, to] : items)
        part.items << lines.decode(from, to);
    return part;
}

QByteArray textListBytes(const QStringList &values)
{
    QString text;
    for (const QString &value : values)
        text += QLatin1Char('"') + value + QLatin1String("\"\r\n");
    return encodeTextFile(text);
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
