#pragma once

#include "icons/FolderWalker.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace orv {

// A disk search's walk over one root after another, taken in slices between
// which the event loop runs: at every folder, and every
// FolderWalker::kEventSliceMs between matches, by a zero-interval timer,
// never by a nested loop. So the windows stay live and their stop buttons
// are seen, and nothing of the walk is on the stack while the event loop
// runs: a window closed meanwhile ends the walk (finishNow) before it goes.
class SlicedWalk : public QObject {
    Q_OBJECT
  public:
    struct Steps {
        // The next root, asked as each one comes; nothing when none is left.
        std::function<std::optional<QString>()> nextRoot;
        std::function<void(const QString &folder)> folder;           // a folder is about to be listed
        std::function<void(const QString &path, bool listed)> match; // listed false: FolderWalker's Unlisted
        std::function<void()> folderListed;                          // the folder's matches have all come
        std::function<void()> ended;                                 // the walk is over: done, stopped or finished now
    };

    explicit SlicedWalk(Steps steps);

    // Begins a walk for mask; returns at once, and the walk runs from the
    // event loop. Nothing when one is running.
    void start(const QString &mask, const WalkStatusReader &status, bool intoSubFolders = true);
    // Ends a running walk at its next step (a step may ask it).
    void stop();
    // Ends a running walk now, its ended step included.
    void finishNow();
    bool running() const { return running_; }

  private:
    void runSlice();
    void end();

    Steps steps_;
    std::unique_ptr<FolderWalker> walker_;
    QTimer slices_;
    bool intoSubFolders_ = true;
    bool running_ = false;
};

} // namespace orv
