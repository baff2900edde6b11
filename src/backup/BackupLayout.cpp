/*
 * Maps category numbers 1 to 10 to the names that the manifest lists and the program folder uses;
 * any other number gives an empty string.
 */
#include "backup/BackupLayout.h"

namespace orv {

QString backupCategoryName(int category)
{
    static constexpr std::array<const char *, kBackupCategoryCount> names = {
        "fontlst.ovfts", "GrdFav.ovgfl", "Rings.ovrfl", "Iconlsts", "Duvuzivudi",
        "CaseProjects",  "Palettes",     "Anicon",      "Pictures", "Templates"};
    if (category < 1 || category > kBackupCategoryCount)
        return {};
    return QLatin1String(names[size_t(category - 1)]);
}

} // namespace orv
