#include "icons/PictureSearch.h"

#include <QElapsedTimer>
#include <algorithm>

namespace orv {

PictureSearchPlan pictureSearchPlan(bool folderMode, const QString &folder, int driveIndex, const QList<Drive> &drives,
                                    const DriveSkips &skips)
{
    if (folderMode)
        return {{withTrailingSlash(folder)}, false};
    PictureSearchPlan plan{{}, true};
    if (driveIndex > 0) {
        if (driveIndex <= drives.size())
            plan.roots << withTrailingSlash(drives[driveIndex - 1].root);
        return plan;
    }
    for (const Drive &drive : drives) {
        const int skip = driveSkipIndex(drive.type);
        if (skip < 0 || skip >= kDriveSkipCount || !skips[size_t(skip)])
            plan.roots << withTrailingSlash(drive.root);
    }
    return plan;
}

PictureSearch::PictureSearch(Host host) : host_(std::move(host))
{
    steps_.setSingleShot(true);
    steps_.setInterval(0);
    connect(&steps_, &QTimer::timeout, this, &PictureSearch::runSteps);
}

void PictureSearch::start(int type, const PictureSearchPlan &plan)
{
    if (running_)
        return;
    running_ = true;
    type_ = type;
    walker_ = std::make_unique<FolderWalker>(QStringLiteral("*.*"), status_);
    counts_.fill(0);
    unlisted_ = 0;
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (type == allTypes() || type == k)
            results_[size_t(k)].clear();
    roots_ = plan.roots;
    intoSubFolders_ = plan.intoSubFolders;
    if (!nextRoot())
        walker_->stop();
    steps_.start();
}

bool PictureSearch::nextRoot()
{
    if (roots_.isEmpty())
        return false;
    walker_->start(roots_.takeFirst(), intoSubFolders_);
    return true;
}

void PictureSearch::runSteps()
{
    QElapsedTimer slice;
    slice.start();
    QString path;
    for (;;) {
        switch (walker_->next(path)) {
        case FolderWalker::Step::End:
            if (walker_->stopped() || !nextRoot()) {
                endRun();
                return;
            }
            break;
        case FolderWalker::Step::Folder:
            if (host_.folderEntered)
                host_.folderEntered(path);
            steps_.start();
            return;
        case FolderWalker::Step::Unlisted:
            if (ofSearchedType(path))
                ++unlisted_;
            break;
        case FolderWalker::Step::Match:
            addedInFolder_ = listEntry(path) || addedInFolder_;
            if (slice.elapsed() >= FolderWalker::kEventSliceMs) {
                steps_.start();
                return;
            }
            break;
        case FolderWalker::Step::FolderListed:
            if (addedInFolder_ && host_.countsChanged)
                host_.countsChanged();
            addedInFolder_ = false;
            break;
        }
    }
}

bool PictureSearch::ofSearchedType(const QString &path) const
{
    for (int k = 0; k < kPictureTypeCount; ++k)
        if ((type_ == allTypes() || type_ == k) && matchesPictureType(path, k))
            return true;
    return false;
}

// Adds path to the list of each searched type it is of; false when none.
bool PictureSearch::listEntry(const QString &path)
{
    bool added = false;
    for (int k = 0; k < kPictureTypeCount; ++k) {
        if ((type_ != allTypes() && type_ != k) || !matchesPictureType(path, k))
            continue;
        results_[size_t(k)] << path;
        ++counts_[size_t(k)];
        added = true;
    }
    return added;
}

void PictureSearch::stop()
{
    if (running_)
        walker_->stop();
}

void PictureSearch::finishNow()
{
    if (running_)
        endRun();
}

void PictureSearch::endRun()
{
    steps_.stop();
    walker_->stop();
    roots_.clear();
    if (addedInFolder_ && host_.countsChanged)
        host_.countsChanged();
    addedInFolder_ = false;
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (type_ == allTypes() || type_ == k)
            sortInNameOrder(results_[size_t(k)]);
    running_ = false;
    emit finished();
}

qint64 PictureSearch::totalListed() const
{
    qint64 total = 0;
    for (const QStringList &list : results_)
        total += list.size();
    return total;
}

std::optional<std::array<bool, kPictureTypeCount>> PictureSearch::folderTypes(const QString &folder, int type)
{
    if (running_)
        return std::nullopt;
    std::array<bool, kPictureTypeCount> lit{};
    // One folder is read at once, without letting events in, so nothing can
    // start a search in the middle of the test.
    FolderWalker single(QStringLiteral("*.*"), status_);
    single.start(folder, false);
    QString path;
    for (FolderWalker::Step step = single.next(path); step != FolderWalker::Step::End; step = single.next(path)) {
        for (int k = 0; step == FolderWalker::Step::Match && k < kPictureTypeCount; ++k)
            lit[size_t(k)] = lit[size_t(k)] || ((type == allTypes() || type == k) && matchesPictureType(path, k));
    }
    return lit;
}

} // namespace orv
