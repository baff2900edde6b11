#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace orv {

// A private-profile (INI) file as the older Windows program read and wrote
// its project files: names compared without regard to letter case, blanks
// around keys and values ignored on reading, one pair of double quotes that
// encloses a whole value removed, reads cut at 254 characters, writes cut at
// 255. A write replaces the key's value where the key stands and otherwise
// adds the key at the end of its section; every other line stays as it was.
class ProfileFile {
  public:
    static constexpr int kReadLimit = 254;
    static constexpr int kWriteLimit = 255;
    // The program's files of this kind hold a few kilobytes; taking apart one
    // of megabytes would keep the window frozen for seconds.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    // The file's bytes as stored, in either encoding of decodeTextFile.
    explicit ProfileFile(const QByteArray &bytes = {});

    // The value, or defaultValue less its trailing blanks when the section or
    // key is missing.
    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    void write(const QString &section, const QString &key, const QString &value);

    // Encoded by encodeTextFile, lines ended by CR LF.
    QByteArray bytes() const;

    // The bytes of a file; nothing when it cannot be opened or read, is no
    // regular file or is larger than kMaxFileBytes.
    static std::optional<QByteArray> readFileBytes(const QString &path);

  private:
    // The range of lines [header, end) of the first section of that name; -1 when missing.
    qsizetype findSection(const QString &section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(qsizetype header, const QString &key) const;

    QStringList lines_;
};

} // namespace orv
