#include "platform/TextFileEncoding.h"

#include "platform/TextLines.h"

#include <QStringDecoder>

#include <algorithm>
#include <iterator>

namespace orv {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused
// codes keep their Latin-1 control characters.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code-page byte of a character, or -1 when the code page has none.
int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    const auto *found = std::find(std::begin(kCp1252High), std::end(kCp1252High), c);
    return found == std::end(kCp1252High) ? -1 : int(0x80 + (found - std::begin(kCp1252High)));
}

void appendCodePage(QString &text, QByteArrayView bytes)
{
    for (const char c : bytes)
        text.append(codePageCharacter(uchar(c)));
}

} // namespace

QChar codePageCharacter(uchar b)
{
    return b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b);
}

TextFileLines::TextFileLines(QByteArrayView bytes) : bytes_(bytes)
{
    // Most files are valid UTF-8 (or ASCII) as a whole and need no look at their lines.
    if (bytes.isValidUtf8())
        return;
    forEachTextLine(bytes, [&](QByteArrayView line) {
        if (!line.isValidUtf8()) {
            const qsizetype from = line.data() - bytes.data();
            codePageLines_.emplace_back(from, from + line.size());
        }
    });
}

QString TextFileLines::decode(qsizetype from, qsizetype to) const
{
    // A byte-order mark is kept where Qt's plain UTF-8 reading would drop it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    auto line = std::partition_point(codePageLines_.begin(), codePageLines_.end(),
                                     [from](const std::pair<qsizetype, qsizetype> &l) { return l.second <= from; });
    // Most texts lie in UTF-8 alone: decoded straight into their string, as
    // a list of many items is read, not decoded apart and copied.
    if (line == codePageLines_.end() || line->first >= to)
        return utf8.decode(bytes_.sliced(from, to - from));
    QString text;
    text.reserve(to - from);
    qsizetype at = from;
    while (at < to) {
        const qsizetype codePageFrom = line == codePageLines_.end() ? to : std::clamp(line->first, at, to);
        text += utf8.decode(bytes_.sliced(at, codePageFrom - at));
        at = codePageFrom;
        if (at == to)
            break;
        const qsizetype codePageTo = std::min(line->second, to);
        appendCodePage(text, bytes_.sliced(at, codePageTo - at));
        at = codePageTo;
        ++line;
    }
    return text;
}

QString decodeTextFile(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return TextFileLines(bytes).decode();
}

QByteArray encodeTextFile(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool ascii = true;
    for (const QChar c : text) {
        const int b = cp1252Byte(c.unicode());
        if (b < 0) {
            // A text that starts with a byte-order mark keeps it behind the
            // file's own, which the reader drops.
            return (text.startsWith(QChar(0xFEFF)) ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
        }
        ascii = ascii && b < 0x80;
        bytes.append(char(b));
    }
    return ascii || TextFileLines(bytes).decode() == text ? bytes : text.toUtf8();
}

} // namespace orv
