#include "platform/Settings.h"

#include "platform/AtomicFile.h"
#include "platform/InputFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace orv {

namespace ini {
namespace {
bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The character an escape stands for; -1 when the escape is not known.
int unescape(QStringView line, qsizetype &pos)
{
    const QChar c = line[pos++];
    switch (c.unicode()) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case '\\':
        return '\\';
    case '"':
        return '"';
    case 'x': {
        if (pos + 2 > line.size())
            return -1;
        const int hi = hexValue(line[pos]);
        const int lo = hexValue(line[pos + 1]);
        if (hi < 0 || lo < 0)
            return -1;
        pos += 2;
        return hi * 16 + lo;
    }
    default:
        return -1;
    }
}
} // namespace

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        default:
            if (isControl(c))
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString name(const QString &text)
{
    static const QString special = QStringLiteral("=\"[];#\\");
    bool bare = !text.isEmpty() && !text.front().isSpace() && !text.back().isSpace();
    for (qsizetype i = 0; bare && i < text.size(); ++i)
        bare = !isControl(text[i]) && !special.contains(text[i]);
    return bare ? text : quoted(text);
}

std::optional<QString> readQuoted(QStringView line, qsizetype &pos)
{
    QString out;
    ++pos;
    while (pos < line.size()) {
        // The text up to the next quote or escape is taken whole: most texts
        // hold no escape and cost one allocation.
        qsizetype end = pos;
        while (end < line.size() && line[end] != QLatin1Char('"') && line[end] != QLatin1Char('\\'))
            ++end;
        out.append(line.mid(pos, end - pos));
        pos = end;
        if (pos >= line.size())
            return std::nullopt;
        if (line[pos] == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        ++pos;
        if (pos >= line.size())
            return std::nullopt;
        const int ch = unescape(line, pos);
        if (ch < 0)
            return std::nullopt;
        out += QChar(ch);
    }
    return std::nullopt;
}

std::optional<QString> readName(QStringView line, qsizetype &pos, QStringView stops)
{
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
    if (pos < line.size() && line[pos] == QLatin1Char('"')) {
        auto text = readQuoted(line, pos);
        while (text && pos < line.size() && line[pos].isSpace())
            ++pos;
        return text;
    }
    const qsizetype start = pos;
    while (pos < line.size() && !stops.contains(line[pos]))
        ++pos;
    return line.mid(start, pos - start).trimmed().toString();
}

FileText readFile(const QString &path)
{
    // A store is read at start and may be written only at the exit: what a
    // killed write of it left goes now, before a write of this run takes room.
    removeStaleTemporariesOf(path);
    // Settings and registry files are some hundred kilobytes of text at most.
    constexpr qint64 kMaxIniFileBytes = 16 << 20;
    InputFile file(path, kMaxIniFileBytes);
    FileText read{readStateOf(file.failure()), {}, file.errorString()};
    if (read.state != ReadState::Read)
        return read;
    const std::optional<QByteArray> bytes = file.readAll();
    if (!bytes)
        return {ReadState::Unreadable, {}, file.device().errorString()};
    // The program writes every control character as an escape, and a hand
    // edit adds tabs and line ends at most: any other is a file of another
    // kind (binary bytes, NUL bytes, text in UTF-16).
    const auto noText = std::find_if(bytes->cbegin(), bytes->cend(),
                                     [](char c) { return uchar(c) < 0x20 && c != '\n' && c != '\r' && c != '\t'; });
    if (noText != bytes->cend())
        return {
            ReadState::Unreadable,
            {},
            QStringLiteral("byte %1 at offset %2 is no text").arg(int(uchar(*noText))).arg(noText - bytes->cbegin())};
    read.text = *bytes;
    return read;
}

bool writeFile(const QString &path, const QString &text, FileWriteFailure &why)
{
    return writeFileAtomically(path, text.toUtf8(), MissingFolder::Make, &why);
}
} // namespace ini

namespace {
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether a line of the file, blanks at either end aside, opens a section.
// Most lines start with an ASCII letter and are told apart without decoding.
bool isSectionHeader(QByteArrayView line)
{
    qsizetype at = 0;
    while (at < line.size() && (line[at] == ' ' || (line[at] >= '\t' && line[at] <= '\r')))
        ++at;
    if (at == line.size())
        return false;
    if (uchar(line[at]) < 0x80)
        return line[at] == '[';
    // Other blanks than ASCII ones count too.
    const QString text = QString::fromUtf8(line);
    return QStringView(text).trimmed().startsWith(QLatin1Char('['));
}

// The key and value of a line inside a section; nothing for a comment, a
// blank line or a line that holds no key.
std::optional<Settings::Entry> readKeyLine(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.front() == QLatin1Char(';') || line.front() == QLatin1Char('#'))
        return std::nullopt;
    qsizetype pos = 0;
    const auto key = ini::readName(line, pos, u"=");
    if (!key || pos >= line.size() || line[pos] != QLatin1Char('='))
        return std::nullopt;
    const QStringView rest = line.mid(pos + 1).trimmed();
    qsizetype valuePos = 0;
    // Bare values are accepted so that a hand-edited file still reads.
    const auto value =
        rest.startsWith(QLatin1Char('"')) ? ini::readQuoted(rest, valuePos) : std::optional<QString>(rest.toString());
    if (!value)
        return std::nullopt;
    return Settings::Entry(*key, *value);
}
} // namespace

const Settings::Entry *Settings::Section::find(const QString &key) const
{
    const qsizetype at = keys.find(key);
    return at < 0 ? nullptr : &entries[at];
}

bool Settings::Section::set(const QString &key, const QString &value)
{
    const qsizetype at = keys.findOrAdd(key, entries.size());
    if (at < 0) {
        entries.append(Entry(key, value));
        return true;
    }
    const bool changed = entries[at].second != value;
    entries[at].second = value;
    return changed;
}

void Settings::Section::readKeys()
{
    for (const QByteArrayView part : std::as_const(unread))
        ini::forEachLine(part, [this](QStringView line) {
            if (const auto entry = readKeyLine(line))
                set(entry->first, entry->second);
        });
    unread.clear();
    unread.squeeze();
}

Settings::Settings(QString filePath) : filePath_(std::move(filePath))
{
    load();
}

Settings::~Settings()
{
    writePending();
}

QString Settings::defaultFilePath()
{
    const QString path = qEnvironmentVariable("ORVANTA_SETTINGS");
    if (!path.isEmpty())
        return path;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Orvanta/settings.ini");
}

QString Settings::filePath() const
{
    return filePath_;
}

QString Settings::readFailure() const
{
    return readFailure_;
}

QString Settings::get(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *s = findSection(section);
    const Entry *e = s ? s->find(key) : nullptr;
    return e ? e->second : defaultValue;
}

int Settings::getInt(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    const int value = get(section, key).trimmed().toInt(&ok, 10);
    return ok ? value : defaultValue;
}

void Settings::save(const QString &section, const QString &key, const QString &value)
{
    // The program saves many keys that did not change; those need no write
    // unless an earlier one failed.
    if (ensureSection(section).set(key, value) || !fileWrite_.lastWriteSucceeded())
        fileWrite_.changed();
}

void Settings::remove(const QString &section, const QString &key)
{
    Section *s = findSection(section);
    if (!s)
        return;
    const auto removed = s->entries.removeIf([&](const Entry &e) { return sameName(e.first, key); });
    if (removed == 0)
        return;
    s->keys.rebuild(s->entries, [](const Entry &e) { return e.first; });
    // A section without keys reads exactly like a missing one, so it is not kept.
    if (s->entries.isEmpty()) {
        sections_.removeIf([&](const Section &x) { return &x == s; });
        reindexSections();
    }
    fileWrite_.changed();
}

void Settings::removeSection(const QString &section)
{
    if (!findSection(section))
        return;
    sections_.removeIf([&](const Section &s) { return sameName(s.name, section); });
    reindexSections();
    fileWrite_.changed();
}

QList<Settings::Entry> Settings::all(const QString &section) const
{
    const Section *s = findSection(section);
    return s ? s->entries : QList<Entry>{};
}

QStringList Settings::sections() const
{
    readAllSections();
    QStringList names;
    for (const Section &s : sections_)
        names.append(s.name);
    return names;
}

bool Settings::contains(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && s->find(key);
}

bool Settings::flush()
{
    return fileWrite_.flush();
}

void Settings::writePending()
{
    fileWrite_.writePending();
}

bool Settings::lastWriteSucceeded() const
{
    return fileWrite_.lastWriteSucceeded();
}

qsizetype Settings::fileWrites() const
{
    return fileWrite_.fileWrites();
}

bool Settings::readSection(qsizetype at) const
{
    Section &s = sections_[at];
    if (!s.unread.isEmpty())
        s.readKeys();
    if (!s.entries.isEmpty())
        return true;
    sections_.removeAt(at);
    reindexSections();
    return false;
}

void Settings::readAllSections() const
{
    for (qsizetype at = sections_.size() - 1; at >= 0; --at)
        readSection(at);
}

Settings::Section *Settings::findSection(const QString &name)
{
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const Settings::Section *Settings::findSection(const QString &name) const
{
    const qsizetype at = sectionIndex_.find(name);
    return at >= 0 && readSection(at) ? &sections_[at] : nullptr;
}

Settings::Section &Settings::ensureSection(const QString &name)
{
    if (Section *s = findSection(name))
        return *s;
    sectionIndex_.add(name, sections_.size());
    sections_.append(Section{name, {}, {}, {}});
    return sections_.last();
}

void Settings::reindexSections() const
{
    sectionIndex_.rebuild(sections_, [](const Section &s) { return s.name; });
}

void Settings::load()
{
    ini::FileText read = ini::readFile(filePath_);
    if (read.state == ReadState::Unreadable) {
        readFailure_ = read.failure;
        fileWrite_.neverWrite();
    }
    fileText_ = std::move(read.text);
    // Only the section headers are read now; each section keeps where its
    // lines stand, for its keys to be read when it is first asked for.
    qsizetype current = -1;
    const char *body = nullptr;
    const auto endBody = [&](const char *end) {
        if (current >= 0 && end > body)
            sections_[current].unread.append(QByteArrayView(body, end));
    };
    forEachTextLine(QByteArrayView(fileText_), [&](QByteArrayView bytes) {
        if (!isSectionHeader(bytes))
            return;
        endBody(bytes.data());
        const QString text = QString::fromUtf8(bytes);
        const QStringView line = QStringView(text).trimmed();
        qsizetype pos = 1;
        const auto name = ini::readName(line, pos, u"]");
        current = -1;
        if (name) {
            current = sectionIndex_.findOrAdd(*name, sections_.size());
            if (current < 0) {
                current = sections_.size();
                sections_.append(Section{*name, {}, {}, {}});
            }
        }
        body = bytes.data() + bytes.size();
    });
    endBody(fileText_.constData() + fileText_.size());
}

bool Settings::write(FileWriteFailure &why)
{
    readAllSections();
    QString text;
    for (const Section &s : sections_) {
        text += QLatin1Char('[') + ini::name(s.name) + QLatin1String("]\n");
        for (const Entry &e : s.entries)
            text += ini::name(e.first) + QLatin1Char('=') + ini::quoted(e.second) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return ini::writeFile(filePath_, text, why);
}

} // namespace orv
