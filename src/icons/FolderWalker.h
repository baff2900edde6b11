#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <sys/types.h>

namespace orv {

// A name pattern of a disk search: "*" any run of characters, "?" any one,
// letters compared without regard to case; "*.*" takes every name.
class NameMask {
  public:
    explicit NameMask(const QString &pattern);
    bool matches(const QString &name) const;

  private:
    QString pattern_;
    bool everything_ = false;
};

// What the walk needs to know of an entry without following a link.
struct WalkEntryStatus {
    enum Kind { File, Folder, Link, Other };
    Kind kind = Other;
    dev_t device = 0;
};
// The status of the entry at path (never following a link); nothing when it
// cannot be read (gone meanwhile, no access).
using WalkStatusReader = std::function<std::optional<WalkEntryStatus>(const QString &path)>;
std::optional<WalkEntryStatus> readWalkEntryStatus(const QString &path);

// Walks a folder tree for the names a mask takes, depth first: a folder's
// matches come before anything of its sub-folders, and the entries of a folder
// in name order without regard to case. Names beginning with "." are neither
// listed nor entered, nor are symbolic links; a folder whose name matches is
// listed as a file is. The walk never leaves the device of its root, so every
// other mount stays a drive of its own, and it never follows a link, so no
// loop can hold it. Entries that cannot be read, or that vanish, are passed
// over. Folder paths end in "/".
//
// The walk is taken one step at a time, so that a caller can hand control
// back to the event loop between any two steps and go on later.
class FolderWalker {
  public:
    enum class Step {
        Folder,       // a folder is about to be listed
        Match,        // a matching entry of that folder
        FolderListed, // the folder's matches have all been given
        End,          // the walk is done or stopped
    };

    // How long a search takes one folder's entries before it lets the event
    // loop run; it also lets it run at every folder.
    static constexpr int kEventSliceMs = 20;

    explicit FolderWalker(const QString &mask, WalkStatusReader status = readWalkEntryStatus);

    // Begins a walk of root, dropping what was left of an earlier one;
    // without intoSubFolders the root's own entries alone are walked.
    void start(const QString &root, bool intoSubFolders = true);
    // The next step; path is the folder or the matching entry's path.
    Step next(QString &path);
    // Ends the walk: the next step is End.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // Walks root whole, calling match for each matching path.
    void walk(const QString &root, const std::function<void(const QString &path)> &match);

  private:
    struct Entry {
        QString name;
        bool folder = false;
    };
    enum class Phase { Between, Entered, Listing };
    QList<Entry> readFolder(const QString &folder) const;

    NameMask mask_;
    WalkStatusReader status_;
    bool stopped_ = false;
    bool intoSubFolders_ = true;
    dev_t device_ = 0;
    QStringList pending_;
    QString folder_;
    QList<Entry> entries_;
    qsizetype nextEntry_ = 0;
    Phase phase_ = Phase::Between;
};

// The order of names and paths in a walk and in the lists it fills: letter
// case aside, and by exact text among names that differ only in case.
bool inNameOrder(const QString &a, const QString &b);

// Ends a path in "/" unless it already does.
QString withTrailingSlash(const QString &path);

} // namespace orv
