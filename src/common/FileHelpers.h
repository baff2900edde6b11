#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace orv {

// True when a file or folder of exactly that name exists. "*" and "?" are
// ordinary characters of a file name here, not patterns; "\" separators of
// paths stored by older files are read as "/".
bool FileExists(const QString &path);

// The characters no file name the user types may hold, in the order the
// program's messages list them.
inline constexpr char kForbiddenFileNameCharacters[] = "*<>/\\:?\"|";
bool holdsForbiddenFileNameCharacter(const QString &name);

// Makes the program's compiled-in resources readable; call it before the
// first read of one.
void useProgramResources();

// Resources of the program are Qt resources named ":/<TYPE>/<id>", the type in
// capitals ("WAVE", "CUSTOM", "CURSOR"); see src/resources/README.md.
QString resourcePath(const QString &resType, int id);
std::optional<QByteArray> resourceData(int id, const QString &resType);
// The bytes of one of the program's own Qt resources (a path that begins with
// ":/"): compiled into the program, so no user's file. Empty when the program
// does not carry it, and for any path that is not a resource's.
std::optional<QByteArray> programResourceBytes(const QString &resourcePath);

// The runtime's number for a resource the program does not carry; the other
// failures of ExtractResource answer the number of the write's reason
// (vb::PathNotFound, vb::DiskFull, vb::PathFileAccessError, ...).
inline constexpr long kResourceNotFound = 326;

// Writes resource id of type resType to path so that the file holds exactly
// its bytes (an older file is replaced whole, never appended to). 0 on
// success, else the error number.
[[nodiscard]] long ExtractResource(int id, const QString &resType, const QString &path);

// The items of a text-list file, read one after another: an item ends at a
// comma or a line end outside double quotes, and its enclosing quotes are
// dropped. The file is read as decodeTextFile reads it.
QStringList readTextList(const QByteArray &data);
// The first items of a text-list file, at most maxItems, and the offset where
// the first item not taken begins. When data is only the start of the file,
// an item that reaches its end undelimited may go on and is not taken.
struct TextListPart {
    QStringList items;
    qsizetype end = 0;
};
TextListPart readTextListPart(const QByteArray &data, qsizetype maxItems, bool wholeFile);

// A text-list file of one quoted value a line, lines ended by CR LF, encoded
// by encodeTextFile; the inverse of readTextList for values without quotes.
// The files themselves are read and written by common/ListFile.
QByteArray textListBytes(const QStringList &values);

// Lists of paths (icon lists) run to a million lines of about a hundred bytes.
inline constexpr qint64 kMaxPathListFileBytes = qint64(128) << 20;

// The number of items in a text-list file (for the program's list files, one
// quoted value a line, the number of lines); 0 when the file is missing or
// cannot be read as a list of paths.
long CountFileLines(const QString &path);

} // namespace orv
