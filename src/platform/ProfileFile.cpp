/*
 * Holds a profile file as its decoded lines and edits them in place. The constructor decodes the
 * bytes and splits them into lines_. read and write find a section with findSection, bound it with
 * sectionEnd and find a key inside it with findKey, all by linear scans of lines_. Only the first
 * section of a name, and the first key of a name within it, takes part. write changes or inserts a
 * single line, so comments, blank lines and unknown keys survive, and bytes joins the lines again
 * before encoding.
 */
#include "platform/ProfileFile.h"

#include "platform/InputFile.h"
#include "platform/TextFileEncoding.h"
#include "platform/TextLines.h"

namespace orv {
namespace {

bool isSectionHeader(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char('['));
}

QString sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // With no ']' the name runs to the end of the line. Example: "[ Main ]x" gives close = 7,
    // mid(1, 6) = " Main ", and trimmed that is "Main".
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

bool sameProfileName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A value may not break its line: a line break would start a key of its own.
QString valueForLine(const QString &value)
{
    // The value is cut before line breaks become blanks, so the stored value never exceeds
    // kWriteLimit characters.
    QString line = value.left(ProfileFile::kWriteLimit);
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QString cutAtNul(const QString &text)
{
    // Everything from the first NUL onward is dropped; text without a NUL is returned whole.
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

} // namespace

ProfileFile::ProfileFile(const QByteArray &bytes)
{
    const QString text = decodeTextFile(bytes);
    // Each line is kept as its own string so that write can replace or insert lines by index.
    forEachTextLine(QStringView(text), [this](QStringView line) { lines_.append(line.toString()); });
}

qsizetype ProfileFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (isSectionHeader(lines_[i]) && sameProfileName(sectionName(lines_[i]), section))
            return i;
    return -1;
}

qsizetype ProfileFile::sectionEnd(qsizetype header) const
{
    qsizetype end = header + 1;
    // end is one past the section's last line, at the next header or at the end of lines_; a
    // header on the last line gives the empty range header + 1.
    while (end < lines_.size() && !isSectionHeader(lines_[end]))
        ++end;
    return end;
}

qsizetype ProfileFile::findKey(qsizetype header, const QString &key) const
{
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString &line = lines_[i];
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips a line that starts with '=' (a key with no name), and a line whose
        // first non-blank is ';' is a comment. Both names are trimmed and compared ignoring case,
        // so " Name =x" matches "name".
        if (equals > 0 && !line.trimmed().startsWith(QLatin1Char(';')) && sameProfileName(line.left(equals), key))
            return i;
    }
    return -1;
}

QString ProfileFile::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype header = findSection(section);
    const qsizetype line = header < 0 ? -1 : findKey(header, key);
    if (line < 0) {
        // Only trailing ' ' characters are removed, after the NUL cut and the length cut; leading
        // blanks of the default stay.
        QString value = cutAtNul(defaultValue).left(kReadLimit);
        while (value.endsWith(QLatin1Char(' ')))
            value.chop(1);
        return value;
    }
    const QString &text = lines_[line];
    // The value starts after the first '=', is cut at a NUL and trimmed, then loses one enclosing
    // pair of quotes. Example: ` "a b" ` becomes `a b`; a lone `"` stays, being shorter than 2.
    QString value = cutAtNul(text.mid(text.indexOf(QLatin1Char('=')) + 1)).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value.left(kReadLimit);
}

void ProfileFile::write(const QString &section, const QString &key, const QString &value)
{
    const QString entry = key.trimmed() + QLatin1Char('=') + valueForLine(value);
    const qsizetype header = findSection(section);
    if (header < 0) {
        // A missing section is appended at the end of the file, header and entry together.
        lines_ << QLatin1Char('[') + section.trimmed() + QLatin1Char(']') << entry;
        return;
    }
    const qsizetype existing = findKey(header, key);
    if (existing >= 0) {
        lines_[existing] = entry;
        return;
    }
    // After the section's last line that holds anything, so a blank line
    // before the next section stays where it is.
    qsizetype at = sectionEnd(header);
    // Example: lines "[A]", "x=1", "", "[B]" give sectionEnd 3; the blank at 2 is stepped over, at
    // = 2, so the entry follows x=1 and the blank still precedes [B].
    while (at > header + 1 && lines_[at - 1].trimmed().isEmpty())
        --at;
    lines_.insert(at, entry);
}

QByteArray ProfileFile::bytes() const
{
    QString text;
    for (const QString &line : lines_)
        text += line + QLatin1String("\r\n");
    return encodeTextFile(text);
}

std::optional<QByteArray> ProfileFile::readFileBytes(const QString &path)
{
    return InputFile(path, kMaxFileBytes).readAll();
}

} // namespace orv
