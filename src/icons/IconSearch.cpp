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
    : QObject(parent), host_(host), status_(std::move(status))
{
    steps_.setSingleShot(true);
    steps_.setInterval(0);
    connect(&steps_, &QTimer::timeout, this, &IconSearch::runSteps);
    clock_.start();
}

void IconSearch::setLimit(int limit, const QString &limitText)
{
    IconLimit = limit;
    IconLimitText = limitText;
}

void IconSearch::StartIconSearch(const QString &mask, const QList<Drive> &drives, int choice)
{
    if (running_)
        return;
    IconFoundCount = 1;
    unlistedCount_ = 0;
    numberedSaveRefused_ = false;
    host_.clearList();
    host_.setStopTicked(false);
    IconSearchMask = mask;
    walker_ = std::make_unique<FolderWalker>(mask, status_);
    host_.searchStarted();
    IconSearchGo = true;
    running_ = true;
    skipTypes_ = choice == 0;
    roots_.clear();
    if (choice == 0)
        roots_ = drives;
    else if (choice <= drives.size())
        roots_.append(drives[choice - 1]);
    if (!nextRoot())
        IconSearchGo = false;
    steps_.start();
}

bool IconSearch::nextRoot()
{
    while (!roots_.isEmpty()) {
        const Drive drive = roots_.takeFirst();
        // The marks are read as each drive comes, so a change meanwhile counts.
        if (skipTypes_ && host_.skipsDrive(drive.type))
            continue;
        walker_->start(drive.root);
        return true;
    }
    return false;
}

void IconSearch::runSteps()
{
    QElapsedTimer slice;
    slice.start();
    QString path;
    while (IconSearchGo) {
        const FolderWalker::Step step = walker_->next(path);
        switch (step) {
        case FolderWalker::Step::End:
            if (!nextRoot())
                IconSearchGo = false;
            break;
        case FolderWalker::Step::Folder:
            WalkIconFolders(path);
            steps_.start();
            return;
        case FolderWalker::Step::Match:
        case FolderWalker::Step::Unlisted:
            if (step == FolderWalker::Step::Match && listableSearchName(path))
                ListFolderIcons(path);
            else
                ++unlistedCount_;
            if (slice.elapsed() >= FolderWalker::kEventSliceMs) {
                steps_.start();
                return;
            }
            break;
        case FolderWalker::Step::FolderListed:
            host_.folderListed();
            break;
        }
    }
    endRun();
}

void IconSearch::WalkIconFolders(const QString &folder)
{
    host_.showFolder(folder);
    if (host_.stopTicked())
        IconSearchGo = false;
}

void IconSearch::ListFolderIcons(const QString &path)
{
    const long start = long(clock_.elapsed());
    if (host_.stopTicked())
        IconSearchGo = false;
    if (!IconSearchGo)
        return;
    if (IconFoundCount >= IconLimit && !actAtLimit()) {
        // The list is kept as it stands: the file found still joins it.
        host_.setStopTicked(true);
        host_.limitKept();
        IconSearchGo = false;
    }
    host_.addToList(path);
    host_.showFound(path, IconFoundCount);
    ++IconFoundCount;
    host_.showFileTime(TickSpan(start, long(clock_.elapsed())));
}

// Saves or clears the full list; false when the user keeps it and the search ends.
bool IconSearch::actAtLimit()
{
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
    if (running_)
        endRun();
}

void IconSearch::endRun()
{
    steps_.stop();
    IconSearchGo = false;
    running_ = false;
    walker_.reset();
    host_.searchEnded();
    if (host_.autoIncrement() && host_.listCount() > 0 && !numberedSaveRefused_)
        host_.overFlowIncremList();
    platform::sound().beep();
    host_.searchClosed();
    emit finished();
}

} // namespace orv
