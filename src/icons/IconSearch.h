#pragma once

#include "icons/SlicedWalk.h"
#include "platform/Drives.h"

#include <QElapsedTimer>
#include <QObject>

namespace orv {

// The milliseconds between two tick counts.
long TickSpan(long start, long end);

// What the icon search needs of its window and of the designer's icon list.
class IconSearchHost {
  public:
    virtual ~IconSearchHost() = default;

    // The designer's icon list.
    virtual void clearList() = 0;
    virtual void addToList(const QString &path) = 0;
    virtual QStringList listEntries() const = 0;
    virtual int listCount() const = 0;

    // The stop box that the window's and the designer's buttons tick.
    virtual bool stopTicked() const = 0;
    virtual void setStopTicked(bool ticked) = 0;

    // Whether the lists are saved under numbered names instead of asking.
    virtual bool autoIncrement() const = 0;
    // Whether drives of that type are passed over when all drives are searched.
    virtual bool skipsDrive(DriveType type) const = 0;

    // Save the list at the limit; false when nothing was saved.
    virtual bool overFlowSaveList() = 0;
    virtual bool overFlowIncremList() = 0;

    // What the search shows on its way.
    virtual void searchStarted() = 0;
    virtual void showFolder(const QString &folder) = 0;
    virtual void showFound(const QString &path, long foundCount) = 0;
    virtual void folderListed() = 0;
    virtual void showFileTime(long milliseconds) = 0;
    // The user kept the list at the limit: the search ends.
    virtual void limitKept() = 0;
    // The run is over (stopped or not); its list is complete.
    virtual void searchEnded() = 0;
    // After the last save and the beep.
    virtual void searchClosed() = 0;
};

// One run of the icon search over one drive or all drives. The walk goes in
// slices between which the event loop runs (SlicedWalk), so the windows stay
// live and the stop box is seen, and closing a window meanwhile is safe.
class IconSearch : public QObject {
    Q_OBJECT
  public:
    explicit IconSearch(IconSearchHost &host, WalkStatusReader status = readWalkEntryStatus, QObject *parent = nullptr);

    // The limit in force and its text as the window shows it.
    void setLimit(int limit, const QString &limitText);
    int limit() const { return IconLimit; }

    // Starts a run for mask over the drive choice (0 every drive not passed
    // over by type, i the drive drives[i - 1]). Returns at once; finished()
    // says when the run has ended.
    void StartIconSearch(const QString &mask, const QList<Drive> &drives, int choice);
    bool running() const { return walk_.running(); }
    // Ends a running search now, with its end step (the window is closing).
    void finishNow();
    // One more than the paths added to the current list.
    long foundCount() const { return IconFoundCount; }
    // Matching entries of the current run that could not be listed: their
    // path cannot be written so that it opens them again, or an icon list
    // file cannot carry it.
    long unlistedCount() const { return unlistedCount_; }

  signals:
    void finished();

  private:
    void WalkIconFolders(const QString &folder);
    void ListFolderIcons(const QString &path);
    bool actAtLimit();
    std::optional<QString> nextRoot();
    void endRun();

    IconSearchHost &host_;
    WalkStatusReader status_;
    SlicedWalk walk_;
    QElapsedTimer clock_;
    QString IconSearchMask;
    long IconFoundCount = 1;
    long unlistedCount_ = 0;
    int IconLimit = 32000;
    QString IconLimitText = QStringLiteral("32000");
    // The user gave no name for a numbered list: the rest is not saved either.
    bool numberedSaveRefused_ = false;
    QList<Drive> roots_; // still to walk
    bool skipTypes_ = false;
};

} // namespace orv
