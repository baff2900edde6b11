#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <utility>
#include <vector>

namespace orv {

// The text files this program shares with the older Windows program (design
// files, layouts, list files) are in that program's code page, Windows-1252,
// which is all it can read. Text that the code page cannot hold is written in
// UTF-8 instead, and the reader tells the two apart line by line: a file
// edited by hand or by both programs may mix them, and one stray code-page
// byte must not turn every other line into mojibake.

// The character of one code-page byte.
QChar codePageCharacter(uchar b);

// The lines of a file's bytes, each in its own encoding: a line (ended by CR
// or LF) that is valid UTF-8 is UTF-8, any other Windows-1252. The bytes are
// not copied and must outlive this.
class TextFileLines {
  public:
    explicit TextFileLines(QByteArrayView bytes);
    // The bytes from..to, each part in the encoding of its line. Nothing is
    // dropped: a byte-order mark there is a character like any other.
    QString decode(qsizetype from, qsizetype to) const;
    QString decode() const { return decode(0, bytes_.size()); }

  private:
    QByteArrayView bytes_;
    // The lines in the code page, as from..to, in order; most files have none.
    std::vector<std::pair<qsizetype, qsizetype>> codePageLines_;
};

// A whole file's text: a UTF-8 byte-order mark at its start dropped, each line
// in the encoding TextFileLines tells.
QString decodeTextFile(QByteArrayView bytes);

// Windows-1252 when every character has a form there, else UTF-8. When the
// code-page bytes of a line would read as valid UTF-8 (as "Ã©" would), the
// file is written in UTF-8 too, so that decodeTextFile always gives the text
// back (one that starts with a byte-order mark gets the file's own first).
QByteArray encodeTextFile(const QString &text);

} // namespace orv
