#pragma once

#include <QString>

namespace orv {

// Why a file named as path could not be made, in words, where the disk's
// answer (the system's code) and the name's characters tell it: the name
// holds one of the characters that a FAT or NTFS disk takes in no name.
// vfat refuses such a name with EINVAL, fusefat with EPERM, which is taken
// for it only on a FUSE mount: elsewhere EPERM tells of a folder that takes
// no new file at all. Empty otherwise, and for a name that the disk holds.
QString refusedNameCharactersCause(const QString &path, int systemError);

} // namespace orv
