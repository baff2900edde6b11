#pragma once

#include <QString>
#include <array>

namespace orv {

// The folder a backup makes inside the folder the user chooses, and the
// manifest that names what it holds.
inline constexpr char kBackupFolderName[] = "OrvantaBackUp";
inline constexpr char kBackupManifestFile[] = "OrvantaBup.ovrbf";

// The section files in the order the manifest lists them and the backup
// writes them.
inline constexpr int kBackupSectionFileCount = 7;
inline constexpr std::array<const char *, kBackupSectionFileCount> kBackupSectionFiles = {
    "CColors.ovrbu", "CCF.ovrbu", "CCRM.ovrbu", "CCRMs.ovrbu", "CCur.ovrbu", "QLNFts.ovrbu", "Pboard.ovrbu"};

// Categories 1 to 10: three list files of the program folder, then seven of
// its data folders. Category 0, the settings themselves, is always included.
inline constexpr int kBackupCategoryCount = 10;
inline constexpr int kLastListFileCategory = 3;

// The name of category 1 to 10 as the manifest lists it: the list file's or
// the folder's name in the program folder.
QString backupCategoryName(int category);
inline bool isListFileCategory(int category)
{
    return category >= 1 && category <= kLastListFileCategory;
}

// Which categories a backup takes, indexed by category number (entry 0 is
// not read: the settings always go).
using BackupCategories = std::array<bool, kBackupCategoryCount + 1>;

} // namespace orv
