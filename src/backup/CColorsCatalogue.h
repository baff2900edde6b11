#pragma once

#include <QString>
#include <span>

namespace orv {

// One line of CColors.ovrbu: the key it carries, the value a backup stores
// when the key is missing, and how a restore treats what it reads back.
struct CColorsBackupLine {
    enum class Default {
        Text,          // defaultValue as it stands
        ProgramFolder, // defaultValue is a path below the program folder
    };
    enum class Restore {
        AsRead,
        Trimmed,               // blanks around the value dropped
        ExistingFileOrDefault, // only a path to a file that exists, else the default
        Skipped,               // reserved: nothing is written back
    };
    const char *section; // nullptr on a reserved line
    const char *key;
    const char *defaultValue;
    Default defaultKind = Default::Text;
    Restore restore = Restore::AsRead;

    bool reserved() const { return section == nullptr; }
    // The value stored when the key is missing; empty on a reserved line.
    QString defaultText() const;
};

inline constexpr int kCColorsBackupLineCount = 125;

// The settings a backup carries, line 1 first.
std::span<const CColorsBackupLine, kCColorsBackupLineCount> cColorsBackupLines();

} // namespace orv
