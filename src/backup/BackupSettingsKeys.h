#pragma once

#include "common/CommonSettingsKeys.h"

// The settings the backup window and the restore read and write, each named
// once with the default its readers pass.
namespace orv::backupkeys {

using commonkeys::Key;

// "1" keeps the window's medium and category choices from one opening to the next.
inline constexpr Key buOSS{"CColors", "buOSS", "0"};
// The chosen medium, "0" (3½ disk) to "3" (hard disk).
inline constexpr Key buOPD{"CColors", "buOPD", "0"};
// The check marks of the window's pop-up menu: no busy banner; never
// replace with an older file (and no older-file prompt).
inline constexpr Key bBusy{"CColors", "bBusy", "False"};
inline constexpr Key bBOvRd{"CColors", "bBOvRd", "False"};
// The folder of the last backup, the restore's first folder.
inline constexpr Key BKUPTH{"CColors", "BKUPTH", ""};

// The project checker after a restore of projects or templates: run it
// ("1"), ask first ("1"), and what it does with orphaned files.
inline constexpr Key dorpro{"CColors", "dorpro", "0"};
inline constexpr Key dorprA{"CColors", "dorprA", "0"};
inline constexpr Key dorp{"CColors", "dorp", "2"};

} // namespace orv::backupkeys
