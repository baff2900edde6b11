/*
 * Decides, file by file, whether a restore replaces the current file. Dates are compared into a
 * verdict, and an older backup copy is settled by the answer mode held in a RestoreAnswerState.
 * restoresFile updates that state, and the caller's ask callback may change it.
 */
#include "backup/RestoreAnswers.h"

#include <QFileInfo>

namespace orv {
namespace {

std::optional<QDateTime> modifiedAt(const QFileInfo &info)
{
    const QDateTime when = info.lastModified();
    // A time that cannot be read yields nothing, which compareFileDates counts as older.
    if (!when.isValid())
        return std::nullopt;
    return when;
}

} // namespace

DateVerdict compareFileDates(const std::optional<QDateTime> &backupCopy, const std::optional<QDateTime> &current,
                             bool currentExists)
{
    if (!currentExists)
        return DateVerdict::Copy;
    if (!backupCopy || !current)
        return DateVerdict::Older;
    const qint64 newerBy = backupCopy->toSecsSinceEpoch() - current->toSecsSinceEpoch();
    // With the 2-second margin, a backup copy 3 s newer is copied, one up to 2 s newer or older is
    // kept, and one 3 s older is Older.
    if (newerBy > kSameTimeSeconds)
        return DateVerdict::Copy;
    if (newerBy >= -kSameTimeSeconds)
        return DateVerdict::Keep;
    return DateVerdict::Older;
}

DateVerdict compareFileDates(const QString &backupCopyPath, const QString &currentPath)
{
    const QFileInfo current(currentPath);
    // A missing current file is copied without either date being read.
    if (!current.exists())
        return DateVerdict::Copy;
    return compareFileDates(modifiedAt(QFileInfo(backupCopyPath)), modifiedAt(current), true);
}

OlderFileStep olderFileStep(qint16 mode)
{
    switch (mode) {
    case kRestoreYes:
        return {true, kRestoreAsk};
    case kRestoreNo:
        return {false, kRestoreAsk};
    default:
        return {false, mode};
    }
}

bool restoresFile(DateVerdict verdict, RestoreAnswerState &state, const std::function<void()> &ask)
{
    // Once date comparison is off (after "Yes to All"), every file is restored, whatever its
    // verdict.
    if (state.bDoDateCompares != -1 || verdict == DateVerdict::Copy)
        return true;
    if (verdict == DateVerdict::Keep)
        return false;
    if (state.iTpyeofBKRespon == kRestoreAsk) {
        ask();
        // ask may switch comparison off, and that answer restores this file at once.
        if (state.bDoDateCompares != -1)
            return true;
    }
    // Yes and No act once and fall back to asking. Any other mode keeps the file and stays, so No
    // to All and Cancel hold for later files.
    const OlderFileStep step = olderFileStep(state.iTpyeofBKRespon);
    state.iTpyeofBKRespon = step.nextMode;
    return step.copy;
}

} // namespace orv
