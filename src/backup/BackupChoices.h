#pragma once

#include "backup/BackupLayout.h"
#include "common/CommonSettingsKeys.h"

#include <QString>

namespace orv {

// How the backup window offers category 1 to 10: its check box's caption
// and the key that keeps its check mark.
struct BackupCategoryChoice {
    const char *caption;
    commonkeys::Key kept;
};
const BackupCategoryChoice &backupCategoryChoice(int category);

// The category whose name equals name regardless of letter case; 0 when none.
int backupCategoryNamed(const QString &name);

// Which medium the window offers, by its option index.
enum BackupMedium : int { kFloppyDisk = 0, kLs120Disk = 1, kZipDisk = 2, kHardDisk = 3 };

// The folders go only to the larger media.
inline bool categoryEnabledFor(int category, int medium)
{
    return isListFileCategory(category) || medium != kFloppyDisk;
}

// The window's medium and the check marks of categories 1 to 10.
struct BackupChoices {
    int medium = kFloppyDisk;
    BackupCategories ticked{};

    // Ticked and offered by the medium.
    bool chosen(int category) const { return ticked[size_t(category)] && categoryEnabledFor(category, medium); }
    BackupCategories chosenCategories() const;
};

// What the window shows first: the choices kept by the last closing when
// buOSS is "1", else the 3½ disk with the three list files ticked.
BackupChoices loadBackupChoices();

// Keeps the choices when buOSS is "1"; otherwise puts the kept keys back to
// their first state, so that turning buOSS on later starts from there.
void storeBackupChoices(const BackupChoices &choices);

} // namespace orv
