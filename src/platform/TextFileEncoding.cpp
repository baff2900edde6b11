#include "platform/TextFileEncoding.h"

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

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder's result is lazy: only turning it into text decodes.
    const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

} // namespace

TextFileCode textFileCode(const QByteArray &bytes)
{
    return isValidUtf8(bytes) ? TextFileCode::Utf8 : TextFileCode::CodePage;
}

QChar codePageCharacter(uchar b)
{
    return b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b);
}

QString decodeTextFile(const QByteArray &bytes, TextFileCode code)
{
    if (code == TextFileCode::Utf8) {
        const QString text = QString::fromUtf8(bytes);
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    }
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text.append(codePageCharacter(uchar(c)));
    return text;
}

QString decodeTextFile(const QByteArray &bytes)
{
    return decodeTextFile(bytes, textFileCode(bytes));
}

QByteArray encodeTextFile(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool ascii = true;
    for (const QChar c : text) {
        const int b = cp1252Byte(c.unicode());
        if (b < 0)
            return text.toUtf8();
        ascii = ascii && b < 0x80;
        bytes.append(char(b));
    }
    return ascii || !isValidUtf8(bytes) ? bytes : text.toUtf8();
}

} // namespace orv
