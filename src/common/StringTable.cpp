/*
 * Parses the "id<TAB>text" resource once into a hash that LoadResString looks up.
 */
#include "common/StringTable.h"

#include "common/FileHelpers.h"

namespace orv {

StringTable StringTable::parse(const QByteArray &data)
{
    StringTable table;
    for (QByteArray line : data.split('\n')) {
        // Strips the carriage return of a CRLF line end so that it does not end up in the text.
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf('\t');
        // Skips lines with no tab and lines that begin with one; a later line with the same id
        // replaces the earlier text.
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).trimmed().toInt(&ok);
        if (ok)
            table.texts_.insert(id, QString::fromUtf8(line.mid(tab + 1)));
    }
    return table;
}

const StringTable &StringTable::program()
{
    static const StringTable table = [] {
        const std::optional<QByteArray> bytes = programResourceBytes(QStringLiteral(":/strings/strings.tsv"));
        // A missing resource gives an empty table, so every number then gives an empty text.
        return bytes ? parse(*bytes) : StringTable();
    }();
    return table;
}

QString LoadResString(int id)
{
    return StringTable::program().text(id);
}

} // namespace orv
