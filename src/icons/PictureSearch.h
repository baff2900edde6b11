#pragma once

#include "icons/PictureFolderWalk.h"
#include "icons/PictureTypes.h"
#include "platform/Drives.h"

#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace orv {

// The drive-type marks of a search window's drive-skip menu, by the menu's
// order: removable, fixed, remote, CD-ROM, RAM disk.
inline constexpr int kDriveSkipCount = 5;
using DriveSkips = std::array<bool, kDriveSkipCount>;
int driveSkipIndex(DriveType type);

// What one search walks.
struct PictureSearchPlan {
    QStringList roots;
    bool intoSubFolders = false;
};

// Folder mode: that folder alone, whatever the drive choice says. Drives
// mode: the chosen drive (driveIndex 1 is the first drive), or with index 0
// every drive in order whose type is not marked in skips.
PictureSearchPlan pictureSearchPlan(bool folderMode, const QString &folder, int driveIndex, const QList<Drive> &drives,
                                    const DriveSkips &skips);

// The picture search without its window: six result lists (paths in name
// order, letter case aside, as the old sorted list boxes kept them, and
// without their 32767-entry limit), the count of each type in the current
// search, and the test that lights the folder indicators.
class PictureSearch {
  public:
    struct Host {
        std::function<void()> yield;                              // lets events through
        std::function<void(const QString &folder)> folderEntered; // before a folder is listed
        std::function<void()> countsChanged;                      // after a folder added paths
    };

    explicit PictureSearch(Host host);

    // One type (0..5) clears only its own list; all types (allTypes()) clear
    // all six. Every count starts at 0 either way. Returns when the walk has
    // ended or was stopped; what was found so far stays listed.
    void run(int type, const PictureSearchPlan &plan);
    static constexpr int allTypes() { return -1; }
    // Ends a running search at its next entry; nothing when none runs.
    void stop();
    bool running() const { return running_; }

    const QStringList &results(int type) const { return results_[size_t(type)]; }
    qint64 count(int type) const { return counts_[size_t(type)]; }
    qint64 totalListed() const;

    // Which types the folder itself holds (not its sub-folders): with type
    // allTypes() all six are tested, else that one alone. Nothing while a
    // search runs.
    std::optional<std::array<bool, kPictureTypeCount>> folderTypes(const QString &folder, int type);

    PictureFolderWalk &walker() { return walk_; }

  private:
    void listFolder(const QString &folder, const QList<WalkEntry> &entries, int type);
    void sortResults(int type);

    Host host_;
    PictureFolderWalk walk_;
    std::array<QStringList, kPictureTypeCount> results_;
    std::array<qint64, kPictureTypeCount> counts_{};
    bool running_ = false;
};

} // namespace orv
