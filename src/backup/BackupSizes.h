#pragma once

#include "backup/BackupLayout.h"

#include <QString>
#include <functional>

namespace orv {

// What a file takes on the disk as the space check reckons it: its length in
// whole blocks of 4096 bytes, and at least one block. A folder or a link
// counts as one block; a path where nothing is counts nothing.
qint64 SizeOnDisk(const QString &path);

// Called with the running sum after each entry or category, for the
// required-space bar.
using SpaceProgress = std::function<void(qint64 runningTotal)>;

// The sum of SizeOnDisk over a folder's listing (folder ends in "/"), "." and
// ".." included; base is the sum so far, which progress receives added to
// the folder's. A folder that cannot be listed adds nothing.
qint64 FolderSizeOnDisk(const QString &folder, const QString &pattern, qint64 base, const SpaceProgress &progress = {});

// The divisor of the statistics bars: 1, and one more for each halving that
// brings total under 4,000,000,000.
int DriveScaleFactor(qint64 total);

// What the manifest and the section files are allowed before anything else.
inline constexpr qint64 kSettingsBackupAllowance = 6656;

// The last category a medium takes: a 3½-inch disk only the list files.
int lastBackupCategory(bool threeAndHalfInchDisk);

// The space the chosen categories need, from the program folder's files.
qint64 requiredBackupSpace(const BackupCategories &chosen, bool threeAndHalfInchDisk,
                           const SpaceProgress &progress = {});

} // namespace orv
