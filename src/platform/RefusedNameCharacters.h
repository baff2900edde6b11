#pragma once

#include <QString>

namespace orv {

// Why a file named as path could not be made, in words, where the disk's
// answer (the system's code), its file system and the name's characters
// tell it: every FAT or NTFS disk refuses one of " * : < > ? \ | in a name
// with EINVAL. A vfat stick mounted through fusefat refuses with EPERM
// those, a control character (DEL too) and any character outside ASCII;
// EPERM on any other disk tells of a folder that takes no new file at all,
// or of a disk's rule that is not known here, and is given no words. Empty
// otherwise, and for a name that the disk holds.
QString refusedNameCharactersCause(const QString &path, int systemError);

} // namespace orv
