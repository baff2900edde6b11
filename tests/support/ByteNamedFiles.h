#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace orv::test {

// Files and links of names in any bytes (no UTF-8 ones too, which a name
// held as text cannot keep), all taken as the file system holds them.

// The names in folder, sorted; "." and ".." left out.
QByteArrayList entryNames(const QByteArray &folder);
// What the link at path names; empty when it is no link.
QByteArray linkTarget(const QByteArray &path);
// The bytes of the file at path (through a link); empty when it cannot be read.
QByteArray bytesAt(const QByteArray &path);
// Writes bytes into a new file at path; false when it could not.
bool putBytes(const QByteArray &path, const QByteArray &bytes);

} // namespace orv::test
