/*
 * Keeps the backup window's medium and category check marks in CColors settings between openings,
 * with each of the ten categories tied to a caption and a key whose default is its first state.
 * loadBackupChoices reads the kept values back only when buOSS reads exactly "1"; otherwise it
 * builds the defaults. storeBackupChoices checks buOSS again when the window closes, so the value
 * buOSS has then decides whether the window's state or the defaults get written.
 */
#include "backup/BackupChoices.h"

#include "backup/BackupSettingsKeys.h"

namespace orv {
namespace {

using commonkeys::Key;

// Entry i-1 belongs to category i; only the three list files default to "1", which is what the
// window shows when nothing is kept.
constexpr BackupCategoryChoice kBackupCategoryChoices[kBackupCategoryCount] = {
    {"Fonts List", {"CColors", "buFL", "1"}},         {"Gradients List", {"CColors", "buGL", "1"}},
    {"Rings List", {"CColors", "buRL", "1"}},         {"Icons List Folder", {"CColors", "buILF", "0"}},
    {"Duvuzivudi Folder", {"CColors", "buISF", "0"}}, {"CaseProjects Folder", {"CColors", "buCPF", "0"}},
    {"Palettes Folder", {"CColors", "buPLF", "0"}},   {"Anicon Folder", {"CColors", "buAIF", "0"}},
    {"Pictures Folder", {"CColors", "buPic", "0"}},   {"Templates Folder", {"CColors", "buTem", "0"}},
};

// Only the exact text "1" counts as set; "True" or " 1" count as not set.
bool keptAsOne(const Key &key)
{
    return commonkeys::readText(key) == QLatin1String("1");
}

} // namespace

// category must be 1 to 10, since the table is indexed by category minus one.
const BackupCategoryChoice &backupCategoryChoice(int category)
{
    return kBackupCategoryChoices[category - 1];
}

// Matches the manifest names from backupCategoryName, such as "Iconlsts", not the captions; the
// first match wins.
int backupCategoryNamed(const QString &name)
{
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        if (name.compare(backupCategoryName(i), Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

// Entry 0 stays false, and a ticked folder is dropped on the 3½ disk: ticked[4] true with medium 0
// gives result[4] false.
BackupCategories BackupChoices::chosenCategories() const
{
    BackupCategories result{};
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        result[size_t(i)] = chosen(i);
    return result;
}

BackupChoices loadBackupChoices()
{
    BackupChoices choices;
    const bool keep = keptAsOne(backupkeys::buOSS);
    for (int i = 1; i <= kBackupCategoryCount; ++i) {
        const Key &key = backupCategoryChoice(i).kept;
        // Without keeping, the key's default decides, so categories 1 to 3 open ticked and the
        // folders unticked.
        choices.ticked[size_t(i)] = keep ? keptAsOne(key) : QLatin1String(key.defaultValue) == QLatin1String("1");
    }
    if (keep) {
        const QString medium = commonkeys::readText(backupkeys::buOPD);
        bool number = false;
        const int index = medium.toInt(&number);
        // A kept medium that is not a number or lies outside 0 to 3, such as "7" or "abc", falls
        // back to the 3½ disk.
        choices.medium = number && index >= kFloppyDisk && index <= kHardDisk ? index : kFloppyDisk;
    }
    return choices;
}

void storeBackupChoices(const BackupChoices &choices)
{
    const bool keep = keptAsOne(backupkeys::buOSS);
    commonkeys::writeText(backupkeys::buOPD,
                          keep ? QString::number(choices.medium) : QLatin1String(backupkeys::buOPD.defaultValue));
    for (int i = 1; i <= kBackupCategoryCount; ++i) {
        const Key &key = backupCategoryChoice(i).kept;
        // Each mark is written as "1" or "0", the form keptAsOne reads back.
        commonkeys::writeText(key, keep ? QString::number(choices.ticked[size_t(i)] ? 1 : 0)
                                        : QLatin1String(key.defaultValue));
    }
}

} // namespace orv
