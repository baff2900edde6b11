#include "icons/SlicedWalk.h"

#include <QElapsedTimer>

namespace orv {

SlicedWalk::SlicedWalk(Steps steps) : steps_(std::move(steps))
{
    slices_.setSingleShot(true);
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, &SlicedWalk::runSlice);
}

void SlicedWalk::start(const QString &mask, const WalkStatusReader &status, bool intoSubFolders)
{
    if (running_)
        return;
    walker_ = std::make_unique<FolderWalker>(mask, status);
    intoSubFolders_ = intoSubFolders;
    running_ = true;
    slices_.start();
}

void SlicedWalk::stop()
{
    if (running_)
        walker_->stop();
}

void SlicedWalk::finishNow()
{
    if (running_)
        end();
}

void SlicedWalk::end()
{
    slices_.stop();
    running_ = false;
    // The walk's open folders are let go at once.
    walker_.reset();
    steps_.ended();
}

// A step may let the event loop run (a message box) and the walk be finished
// meanwhile: after each, the slice goes on only while the walk does.
void SlicedWalk::runSlice()
{
    QElapsedTimer slice;
    slice.start();
    QString path;
    while (running_) {
        const FolderWalker::Step step = walker_->next(path);
        switch (step) {
        case FolderWalker::Step::End:
            if (walker_->stopped()) {
                end();
                return;
            }
            if (const std::optional<QString> root = steps_.nextRoot()) {
                walker_->start(*root, intoSubFolders_);
            } else {
                end();
                return;
            }
            break;
        case FolderWalker::Step::Folder:
            steps_.folder(path);
            if (running_)
                slices_.start();
            return;
        case FolderWalker::Step::Match:
        case FolderWalker::Step::Unlisted:
            steps_.match(path, step == FolderWalker::Step::Match);
            if (running_ && slice.elapsed() >= FolderWalker::kEventSliceMs) {
                slices_.start();
                return;
            }
            break;
        case FolderWalker::Step::FolderListed:
            steps_.folderListed();
            break;
        }
    }
}

} // namespace orv
