/*
 * Plans which roots a picture search walks, then runs that search over a SlicedWalk, filing each
 * found path into per-type result lists and counts. The walk calls back into the search: roots are
 * handed out one by one from roots_, each match goes through takeMatch into listEntry, and each
 * finished folder may notify the host. At the end the lists are sorted and finished() is emitted.
 * folderTypes drives the same walker synchronously for a single folder and answers only while no
 * search runs.
 */
#include "icons/PictureSearch.h"

#include <algorithm>

namespace orv {

PictureSearchPlan pictureSearchPlan(bool folderMode, const QString &folder, int driveIndex, const QList<Drive> &drives,
                                    const DriveSkips &skips)
{
    if (folderMode)
        return {{withTrailingSlash(folder)}, false};
    // Drive mode always descends into sub-folders, while folder mode above does not.
    PictureSearchPlan plan{{}, true};
    if (driveIndex > 0) {
        // driveIndex is 1-based, and an index past the last drive leaves the plan with no roots.
        if (driveIndex <= drives.size())
            plan.roots << withTrailingSlash(drives[driveIndex - 1].root);
        return plan;
    }
    for (const Drive &drive : drives) {
        const int skip = driveSkipIndex(drive.type);
        // A drive type with no skip mark (an index out of range) is always walked.
        if (skip < 0 || skip >= kDriveSkipCount || !skips[size_t(skip)])
            plan.roots << withTrailingSlash(drive.root);
    }
    return plan;
}

PictureSearch::PictureSearch(Host host)
    : host_(std::move(host)), walk_({[this]() -> std::optional<QString> {
                                         if (roots_.isEmpty())
                                             return std::nullopt;
                                         // Roots are handed out front to back, so drives are
                                         // walked in plan order.
                                         return roots_.takeFirst();
                                     },
                                     [this](const QString &folder) {
                                         if (host_.folderEntered)
                                             host_.folderEntered(folder);
                                     },
                                     [this](const QString &path, bool listed) { takeMatch(path, listed); },
                                     [this] { folderDone(); }, [this] { endRun(); }})
{
}

void PictureSearch::start(int type, const PictureSearchPlan &plan)
{
    // A second start while a search runs is ignored, so the running search keeps its type and
    // roots.
    if (running())
        return;
    type_ = type;
    counts_.fill(0);
    unlisted_ = 0;
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (type == allTypes() || type == k)
            results_[size_t(k)].clear();
    roots_ = plan.roots;
    // The mask takes every entry; which entries count is decided per type in takeMatch.
    walk_.start(QStringLiteral("*.*"), status_, plan.intoSubFolders);
}

void PictureSearch::takeMatch(const QString &path, bool listed)
{
    if (listed)
        addedInFolder_ = listEntry(path) || addedInFolder_;
    else if (ofSearchedType(path))
        ++unlisted_;
}

// The counts are told once a folder, when it added to them.
void PictureSearch::folderDone()
{
    if (addedInFolder_ && host_.countsChanged)
        host_.countsChanged();
    addedInFolder_ = false;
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
    walk_.stop();
}

void PictureSearch::finishNow()
{
    walk_.finishNow();
}

void PictureSearch::endRun()
{
    // Clearing roots_ leaves a stopped or finished-now run with nothing queued for the next start,
    // and folderDone reports the last folder's additions before finished().
    roots_.clear();
    folderDone();
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (type_ == allTypes() || type_ == k)
            sortInNameOrder(results_[size_t(k)]);
    emit finished();
}

qint64 PictureSearch::totalListed() const
{
    qint64 total = 0;
    // This sums all six lists, including those a single-type search kept from earlier runs.
    for (const QStringList &list : results_)
        total += list.size();
    return total;
}

std::optional<std::array<bool, kPictureTypeCount>> PictureSearch::folderTypes(const QString &folder, int type)
{
    if (running())
        return std::nullopt;
    std::array<bool, kPictureTypeCount> lit{};
    // One folder is read at once, without letting events in, so nothing can
    // start a search in the middle of the test.
    FolderWalker single(QStringLiteral("*.*"), status_);
    // Passing false keeps the test to the folder's own entries.
    single.start(folder, false);
    QString path;
    for (FolderWalker::Step step = single.next(path); step != FolderWalker::Step::End; step = single.next(path)) {
        // Only Match steps are tested, and a type stays lit once any entry matches it.
        for (int k = 0; step == FolderWalker::Step::Match && k < kPictureTypeCount; ++k)
            lit[size_t(k)] = lit[size_t(k)] || ((type == allTypes() || type == k) && matchesPictureType(path, k));
    }
    return lit;
}

} // namespace orv
