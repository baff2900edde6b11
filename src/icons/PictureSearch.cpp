#include "icons/PictureSearch.h"

#include <algorithm>

namespace orv {

int driveSkipIndex(DriveType type)
{
    return int(type) - int(DriveType::Removable);
}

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

PictureSearch::PictureSearch(Host host) : host_(std::move(host)), walk_(host_.yield) {}

void PictureSearch::run(int type, const PictureSearchPlan &plan)
{
    if (running_)
        return;
    running_ = true;
    walk_.reset();
    counts_.fill(0);
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (type == allTypes() || type == k)
            results_[size_t(k)].clear();
    for (const QString &root : plan.roots) {
        walk_.walk(root, plan.intoSubFolders, [this, type](const QString &folder, const QList<WalkEntry> &entries) {
            listFolder(folder, entries, type);
        });
        if (walk_.stopped())
            break;
    }
    sortResults(type);
    running_ = false;
}

void PictureSearch::listFolder(const QString &folder, const QList<WalkEntry> &entries, int type)
{
    if (host_.folderEntered)
        host_.folderEntered(folder);
    bool added = false;
    for (int k = 0; k < kPictureTypeCount; ++k) {
        if (type != allTypes() && type != k)
            continue;
        for (const WalkEntry &entry : entries) {
            if (!matchesPictureType(entry.name, k))
                continue;
            results_[size_t(k)] << folder + entry.name;
            ++counts_[size_t(k)];
            added = true;
        }
    }
    if (added && host_.countsChanged)
        host_.countsChanged();
}

void PictureSearch::sortResults(int type)
{
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (type == allTypes() || type == k)
            std::sort(results_[size_t(k)].begin(), results_[size_t(k)].end(), inNameOrder);
}

void PictureSearch::stop()
{
    if (running_)
        walk_.stop();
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
    PictureFolderWalk single;
    single.walk(folder, false, [&lit, type](const QString &, const QList<WalkEntry> &entries) {
        for (int k = 0; k < kPictureTypeCount; ++k)
            lit[size_t(k)] = (type == allTypes() || type == k) &&
                             std::any_of(entries.begin(), entries.end(),
                                         [k](const WalkEntry &entry) { return matchesPictureType(entry.name, k); });
    });
    return lit;
}

} // namespace orv
