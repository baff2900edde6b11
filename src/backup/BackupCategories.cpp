/*
 * Holds the ten backup categories, each with a file or folder name, a label, a settings key and a
 * default. Callers look them up by 1-based index or by case-insensitive name. Loading and storing
 * the ticked categories and the medium depend on the buOSS key: when it reads "1", the stored
 * values are read and written; otherwise the defaults are used.
 */
#include "backup/BackupCategories.h"

#include "backup/BackupSettingsKeys.h"

namespace orv {
namespace {

using commonkeys::Key;

// Entry i is reached as index i - 1. The last field is true only on the entries labelled as
// folders.
constexpr BackupCategory kBackupCategories[kBackupCategoryCount] = {
    {"fontlst.ovfts", "Fonts List", {"CColors", "buFL", "1"}, false},
    {"GrdFav.ovgfl", "Gradients List", {"CColors", "buGL", "1"}, false},
    {"Rings.ovrfl", "Rings List", {"CColors", "buRL", "1"}, false},
    {"Iconlsts", "Icons List Folder", {"CColors", "buILF", "0"}, true},
    {"Duvuzivudi", "Duvuzivudi Folder", {"CColors", "buISF", "0"}, true},
    {"CaseProjects", "CaseProjects Folder", {"CColors", "buCPF", "0"}, true},
    {"Palettes", "Palettes Folder", {"CColors", "buPLF", "0"}, true},
    {"Anicon", "Anicon Folder", {"CColors", "buAIF", "0"}, true},
    {"Pictures", "Pictures Folder", {"CColors", "buPic", "0"}, true},
    {"Templates", "Templates Folder", {"CColors", "buTem", "0"}, true},
};

// Only the exact text "1" counts. "0", empty or any other text is false.
bool keptAsOne(const Key &key)
{
    return commonkeys::readText(key) == QLatin1String("1");
}

} // namespace

// Needs i from 1 to kBackupCategoryCount. Nothing checks the range.
const BackupCategory &backupCategory(int i)
{
    return kBackupCategories[i - 1];
}

int backupCategoryNamed(const QString &name)
{
    // For example, "pictures" matches "Pictures" and gives 9.
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        if (name.compare(QLatin1String(backupCategory(i).name), Qt::CaseInsensitive) == 0)
            return i;
    // 0 means no category has that name.
    return 0;
}

BackupChoices loadBackupChoices()
{
    BackupChoices choices;
    const bool keep = keptAsOne(backupkeys::buOSS);
    for (int i = 1; i <= kBackupCategoryCount; ++i) {
        const Key &key = backupCategory(i).choice;
        // ticked is indexed from 1 like the categories, so index 0 is not set here.
        choices.ticked[size_t(i)] = keep ? keptAsOne(key) : QLatin1String(key.defaultValue) == QLatin1String("1");
    }
    if (keep) {
        const QString medium = commonkeys::readText(backupkeys::buOPD);
        bool number = false;
        const int index = medium.toInt(&number);
        // A non-number or an index outside kFloppyDisk..kHardDisk falls back to kFloppyDisk. When
        // keep is false, medium keeps its initial value.
        choices.medium = number && index >= kFloppyDisk && index <= kHardDisk ? index : kFloppyDisk;
    }
    return choices;
}

void storeBackupChoices(const BackupChoices &choices)
{
    const bool keep = keptAsOne(backupkeys::buOSS);
    // When keep is false, the keys are reset to their defaults rather than left as they were.
    commonkeys::writeText(backupkeys::buOPD,
                          keep ? QString::number(choices.medium) : QLatin1String(backupkeys::buOPD.defaultValue));
    for (int i = 1; i <= kBackupCategoryCount; ++i) {
        const Key &key = backupCategory(i).choice;
        commonkeys::writeText(key, keep ? QString::number(choices.ticked[size_t(i)] ? 1 : 0)
                                        : QLatin1String(key.defaultValue));
    }
}

} // namespace orv
