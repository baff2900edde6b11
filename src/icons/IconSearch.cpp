/*
 * Runs one icon search as a sliced walk. The constructor gives SlicedWalk callbacks: nextRoot
 * hands out drive roots, WalkIconFolders shows each folder, a match callback lists or counts each
 * path, and endRun closes the run. StartIconSearch resets the counters and the host's list, then
 * starts the walk. ListFolderIcons adds matches, and at the limit actAtLimit saves or clears the
 * list or ends the search.
 */
#include "icons/IconSearch.h"

#include "icons/IconFolderSearch.h"
#include "icons/IconSearchTexts.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Sound.h"

namespace orv {

long TickSpan(long start, long end)
{
    return end - start;
}

IconSearch::IconSearch(IconSearchHost &host, WalkStatusReader status, QObject *parent)
    : QObject(parent), host_(host), status_(std::move(status)),
      walk_({[this] { return nextRoot(); }, [this](const QString &folder) { WalkIconFolders(folder); },
             [this](const QString &path, bool listed) {
                 // A match is listed only when the walk marks it listed and listableSearchName
                 // accepts its path; any other match only raises unlistedCount_.
                 if (listed && listableSearchName(path))
                     ListFolderIcons(path);
                 else
                     ++unlistedCount_;
             },
             [this] { host_.folderListed(); }, [this] { endRun(); }})
{
    clock_.start();
}

void IconSearch::setLimit(int limit, const QString &limitText)
{
    IconLimit = limit;
    IconLimitText = limitText;
}

void IconSearch::StartIconSearch(const QString &mask, const QList<Drive> &drives, int choice)
{
    // A start while a run is going is ignored.
    if (running())
        return;
    IconFoundCount = 1;
    unlistedCount_ = 0;
    numberedSaveRefused_ = false;
    host_.clearList();
    host_.setStopTicked(false);
    IconSearchMask = mask;
    host_.searchStarted();
    skipTypes_ = choice == 0;
    roots_.clear();
    // Choice 0 takes every drive, with type skipping on. Choice i from 1 to the drive count takes
    // drives[i - 1] alone. A larger choice leaves no root, so nextRoot gives nothing.
    if (choice == 0)
        roots_ = drives;
    else if (choice <= drives.size())
        roots_.append(drives[choice - 1]);
    walk_.start(mask, status_);
}

std::optional<QString> IconSearch::nextRoot()
{
    while (!roots_.isEmpty()) {
        const Drive drive = roots_.takeFirst();
        // The marks are read as each drive comes, so a change meanwhile counts.
        if (skipTypes_ && host_.skipsDrive(drive.type))
            continue;
        return drive.root;
    }
    return std::nullopt;
}

void IconSearch::WalkIconFolders(const QString &folder)
{
    host_.showFolder(folder);
    if (host_.stopTicked())
        walk_.stop();
}

void IconSearch::ListFolderIcons(const QString &path)
{
    const long start = long(clock_.elapsed());
    // Once stopped, the walk gives no further match.
    if (host_.stopTicked()) {
        walk_.stop();
        return;
    }
    // With limit 100, IconFoundCount reaches 100 once 99 paths are listed, so the 100th match
    // acts. After a save or clear, this match becomes entry 1 of the new list.
    if (IconFoundCount >= IconLimit && !actAtLimit()) {
        // The list is kept as it stands: the file found still joins it.
        host_.setStopTicked(true);
        host_.limitKept();
        walk_.stop();
    }
    host_.addToList(path);
    host_.showFound(path, IconFoundCount);
    ++IconFoundCount;
    host_.showFileTime(TickSpan(start, long(clock_.elapsed())));
}

// Saves or clears the full list; false when the user keeps it and the search ends.
bool IconSearch::actAtLimit()
{
    // Numbered saving asks nothing, and a refused name is remembered so endRun saves no more.
    // Otherwise Yes saves, No only clears, and Cancel or a failed save keeps the list.
    if (host_.autoIncrement()) {
        if (!host_.overFlowIncremList()) {
            numberedSaveRefused_ = true;
            return false;
        }
    } else {
        const MsgBoxResult answer = platform::dialogs().msgBox(
            searchLimitText(IconLimitText), vbYesNoCancel + vbExclamation + vbSystemModal, searchLimitTitle());
        if (answer == vbCancel || (answer == vbYes && !host_.overFlowSaveList()))
            return false;
    }
    host_.clearList();
    IconFoundCount = 1;
    return true;
}

void IconSearch::finishNow()
{
    walk_.finishNow();
}

void IconSearch::endRun()
{
    host_.searchEnded();
    // The entries left since the last limit go to one more numbered file, unless a name was
    // refused in this run.
    if (host_.autoIncrement() && host_.listCount() > 0 && !numberedSaveRefused_)
        host_.overFlowIncremList();
    platform::sound().beep();
    host_.searchClosed();
    emit finished();
}

} // namespace orv
