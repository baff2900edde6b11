#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// The text files this program shares with the older Windows program (design
// files, layouts, list files) are in that program's code page, Windows-1252,
// which is all it can read. Text that the code page cannot hold is written in
// UTF-8 instead, and the reader tells the two apart.

enum class TextFileCode { Utf8, CodePage };

// The character of one code-page byte.
QChar codePageCharacter(uchar b);

// UTF-8 when the bytes are valid UTF-8, else Windows-1252.
TextFileCode textFileCode(const QByteArray &bytes);
// The bytes in that encoding, a UTF-8 byte-order mark dropped.
QString decodeTextFile(const QByteArray &bytes, TextFileCode code);
// The bytes in the encoding textFileCode tells.
QString decodeTextFile(const QByteArray &bytes);

// Windows-1252 when every character has a form there, else UTF-8. Code-page
// bytes that would read as valid UTF-8 (as "Ã©" would) are written in UTF-8
// too, so that decodeTextFile always gives the text back.
QByteArray encodeTextFile(const QString &text);

} // namespace orv
