#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace orv {

// The answer mode of a restore: how a file whose backup copy is older than
// the current file is handled. The values are the older-file prompt's
// answers, which it hands back as the new mode.
enum RestoreAnswerMode : qint16 {
    kRestoreCancel = -1, // keep, and stop the restore after the current folder
    kRestoreNoToAll = 0, // keep every further older file without asking
    kRestoreNo = 2,      // keep this file, then ask again
    kRestoreAsk = 3,     // ask for each older file; after "Yes to All" the dates are no longer compared
    kRestoreYes = 4,     // replace this file, then ask again
};

// What the dates of a backup copy and of the current file decide.
enum class DateVerdict : int {
    Copy = 1,   // no current file, or the backup copy is newer
    Keep = 0,   // the same date
    Older = -1, // the backup copy is older: the answer mode decides
};

// FAT media keep times in 2-second steps, so copies this close count as equal.
inline constexpr qint64 kSameTimeSeconds = 2;

// Compares in whole seconds. A current file that is missing is replaced; a
// date that cannot be read counts as older, so that it is never replaced
// without the answer mode's consent.
DateVerdict compareFileDates(const std::optional<QDateTime> &backupCopy, const std::optional<QDateTime> &current,
                             bool currentExists);

// The same for two files on disk.
DateVerdict compareFileDates(const QString &backupCopyPath, const QString &currentPath);

// What an older backup copy gets under a mode: whether it replaces the
// current file, and the mode for the next file.
struct OlderFileStep {
    bool copy;
    qint16 nextMode;
};
OlderFileStep olderFileStep(qint16 mode);

// The state a restore carries from file to file: the answer mode, and -1
// while dates are compared at all ("Yes to All" switches that off).
struct RestoreAnswerState {
    qint16 iTpyeofBKRespon = kRestoreAsk;
    qint16 bDoDateCompares = -1;
};

// Whether one file of a restored folder replaces the current file. An older
// backup copy under the mode kRestoreAsk calls ask, which puts the user's
// answer into state, before the mode decides.
bool restoresFile(DateVerdict verdict, RestoreAnswerState &state, const std::function<void()> &ask);

} // namespace orv
