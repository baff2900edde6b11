#pragma once

#include "common/CommonSettingsKeys.h"

#include <QString>
#include <array>

namespace orv {

// What a backup can carry besides the settings: three list files and seven
// data folders of the program folder, numbered 1 to 10 in this order.
struct BackupCategory {
    const char *name;       // the file or folder name, also its line in the manifest
    const char *caption;    // the window's check box
    commonkeys::Key choice; // the kept check mark
    bool isFolder;
};

inline constexpr int kBackupCategoryCount = 10;
// The last category a 3½ disk takes: the list files only.
inline constexpr int kLastFloppyCategory = 3;

// Category i (1 to 10).
const BackupCategory &backupCategory(int i);

// The category whose name equals name regardless of letter case; 0 when none.
int backupCategoryNamed(const QString &name);

// Which medium the window offers, by its option index.
enum BackupMedium : int { kFloppyDisk = 0, kLs120Disk = 1, kZipDisk = 2, kHardDisk = 3 };

// The folders go only to the larger media.
inline bool categoryEnabledFor(int category, int medium)
{
    return category <= kLastFloppyCategory || medium != kFloppyDisk;
}

// The check marks of categories 1 to 10 (index 0 unused: the settings are
// always included) and the medium.
struct BackupChoices {
    int medium = kFloppyDisk;
    std::array<bool, kBackupCategoryCount + 1> ticked{};

    // Ticked and offered by the medium.
    bool chosen(int category) const { return ticked[size_t(category)] && categoryEnabledFor(category, medium); }
};

// What the window shows first: the choices kept by the last closing when
// buOSS is "1", else the 3½ disk with the three list files ticked.
BackupChoices loadBackupChoices();

// Keeps the choices when buOSS is "1"; otherwise puts the kept keys back to
// their first state, so that turning buOSS on later starts from there.
void storeBackupChoices(const BackupChoices &choices);

} // namespace orv
