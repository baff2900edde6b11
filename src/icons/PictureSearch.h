#pragma once

#include "icons/PictureTypes.h"
#include "icons/SearchDriveSkips.h"
#include "icons/SlicedWalk.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace orv {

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
//
// A run goes in slices between which the event loop runs (SlicedWalk), so
// the window stays live, and closing it or ending the program meanwhile is
// never held up by the walk.
class PictureSearch : public QObject {
    Q_OBJECT
  public:
    struct Host {
        std::function<void(const QString &folder)> folderEntered; // before a folder is listed
        std::function<void()> countsChanged;                      // after a folder added paths
    };

    explicit PictureSearch(Host host);

    // One type (0..5) clears only its own list; all types (allTypes()) clear
    // all six. Every count starts at 0 either way. Returns at once; finished()
    // says when the walk has ended or was stopped, and what was found so far
    // stays listed.
    void start(int type, const PictureSearchPlan &plan);
    static constexpr int allTypes() { return -1; }
    // Ends a running search at its next step; nothing when none runs.
    void stop();
    // Ends a running search now, finished() included (its window is going).
    void finishNow();
    bool running() const { return walk_.running(); }
    // How the walk reads an entry's kind and device; tests slow it or move a
    // folder to another device with it. A running search keeps its own.
    void setStatusReader(WalkStatusReader status) { status_ = std::move(status); }

    const QStringList &results(int type) const { return results_[size_t(type)]; }
    qint64 count(int type) const { return counts_[size_t(type)]; }
    qint64 totalListed() const;
    // Pictures of the searched types in the current search that could not
    // be listed: their path cannot be written so that it opens them again.
    qint64 unlisted() const { return unlisted_; }

    // Which types the folder itself holds (not its sub-folders): with type
    // allTypes() all six are tested, else that one alone. Nothing while a
    // search runs.
    std::optional<std::array<bool, kPictureTypeCount>> folderTypes(const QString &folder, int type);

  signals:
    void finished();

  private:
    void takeMatch(const QString &path, bool listed);
    void folderDone();
    bool listEntry(const QString &path);
    bool ofSearchedType(const QString &path) const;
    void endRun();

    Host host_;
    WalkStatusReader status_ = readWalkEntryStatus;
    SlicedWalk walk_;
    std::array<QStringList, kPictureTypeCount> results_;
    std::array<qint64, kPictureTypeCount> counts_{};
    qint64 unlisted_ = 0;
    int type_ = allTypes();
    QStringList roots_; // still to walk
    bool addedInFolder_ = false;
};

} // namespace orv
