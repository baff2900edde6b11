#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace orv {

// One entry of a folder as a walk lists it.
struct WalkEntry {
    QString name;
    bool folder = false;
};

// Walks a folder tree depth first, a folder before its sub-folders, without
// recursion. Each folder's entries come in name order with letter case
// aside. Names beginning with "." are passed over (so hidden folders are
// never entered), symbolic links are neither listed nor followed (no loop
// can form), and a sub-folder on another device than the root is not
// entered: walking "/" stays on its own file system, every other mount is a
// drive of its own. Folders that cannot be read, and entries that vanish
// while they are read, are passed over.
//
// The walk lets the caller's events through at every folder and every 20 ms
// while a long folder is read, and ends at the next entry once stopped.
class PictureFolderWalk {
  public:
    // Folder paths end in "/"; the entries are the folder's own.
    using FolderVisit = std::function<void(const QString &folder, const QList<WalkEntry> &entries)>;
    // The device a folder is on; the walk asks the file system unless a test sets one.
    using DeviceOf = std::function<quint64(const QString &folder, quint64 fromFileSystem)>;

    explicit PictureFolderWalk(std::function<void()> yield = {});

    // Visits root and, with intoSubFolders, every folder below it.
    void walk(const QString &root, bool intoSubFolders, const FolderVisit &visit);
    // Ends the walk under way at its next entry, and any walk started before reset().
    void stop() { stopped_ = true; }
    void reset() { stopped_ = false; }
    bool stopped() const { return stopped_; }

    void setDeviceOf(DeviceOf deviceOf) { deviceOf_ = std::move(deviceOf); }

    // The time between two yields while a long folder is read.
    static constexpr int kYieldMilliseconds = 20;

  private:
    struct Listing;
    bool readFolder(const QString &folder, quint64 device, Listing &listing);
    void yieldNow();

    std::function<void()> yield_;
    DeviceOf deviceOf_;
    bool stopped_ = false;
};

// The order of names and paths in the walk and in the lists it fills:
// letter case aside, and by exact text among names that differ only in case.
bool inNameOrder(const QString &a, const QString &b);

// Ends a path in "/" unless it already does.
QString withTrailingSlash(const QString &path);

} // namespace orv
