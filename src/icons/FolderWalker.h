#pragma once

#include <QByteArray>
#include <QList>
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
// An entry as the walk meets it: the open folder that holds it, its name as
// the bytes the system gave, and the path the walk shows for it.
struct WalkEntryAt {
    int folder = -1; // AT_FDCWD for the walk's root, whose name is its path
    QByteArray name;
    QString path;
};
// Whether a name the system gave comes back as the same bytes once written
// as text, so a path holding it opens the entry again.
bool nameReopens(const char *name);

// The status of an entry (never following a link); nothing when it cannot be
// read (gone meanwhile, no access).
using WalkStatusReader = std::function<std::optional<WalkEntryStatus>(const WalkEntryAt &entry)>;
std::optional<WalkEntryStatus> readWalkEntryStatus(const WalkEntryAt &entry);

// Walks a folder tree for the names a mask takes, depth first: a folder's
// matches come before anything of its sub-folders, and the entries of a folder
// in name order without regard to case. Folders whose name begins with "."
// are passed over (neither listed nor entered), as are symbolic links; a
// folder whose name matches is listed as a file is. The walk never leaves the
// device of its root, so every other mount stays a drive of its own, and it
// never follows a link, so no loop can hold it. Entries that cannot be read,
// or that vanish, are passed over. Folder paths end in "/".
//
// Folders are opened one from the other, never by their whole path, so names
// in any bytes and trees deeper than the longest path the system opens are
// walked all the same. A match is given as a path only when that path, as
// written, opens the same entry again; otherwise it comes as Unlisted.
//
// The walk is taken one step at a time, so that a caller can hand control
// back to the event loop between any two steps and go on later.
class FolderWalker {
  public:
    enum class Step {
        Folder,       // a folder is about to be listed
        Match,        // a matching entry of that folder
        Unlisted,     // a matching entry whose path cannot be written to open it again
        FolderListed, // the folder's matches have all been given
        End,          // the walk is done or stopped
    };

    // How long a search takes one folder's entries before it lets the event
    // loop run; it also lets it run at every folder.
    static constexpr int kEventSliceMs = 20;

    explicit FolderWalker(const QString &mask, WalkStatusReader status = readWalkEntryStatus);
    ~FolderWalker();
    FolderWalker(const FolderWalker &) = delete;
    FolderWalker &operator=(const FolderWalker &) = delete;

    // Begins a walk of root, dropping what was left of an earlier one;
    // without intoSubFolders the root's own entries alone are walked. False
    // when root is no folder that opens: the walk then ends at once.
    bool start(const QString &root, bool intoSubFolders = true);
    // The next step; path is the folder or the matching entry's path (for
    // Unlisted and for a folder below one, the nearest text of it).
    Step next(QString &path);
    // Whether the last Match or Unlisted entry is a folder.
    bool matchIsFolder() const { return matchIsFolder_; }
    // Ends the walk: the next step is End.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // Walks root whole, calling match for each matching path.
    void walk(const QString &root, const std::function<void(const QString &path)> &match);

  private:
    struct Entry {
        QString name;
        QByteArray bytes;     // kept for folders and for names that do not read back
        qsizetype length = 0; // of the name in bytes
        bool folder = false;
        bool reopens = true; // the name written gives these bytes again
    };
    // A folder of the chain from the root to the folder being walked.
    struct Level {
        QByteArray name; // the root: its whole path
        QString path;
        int fd = -1;             // -1 while closed; opened again from its parent when needed
        qsizetype pathBytes = 0; // the length of the written path, "/" included
        bool reopens = true;     // the written path opens this folder
        QList<Entry> subFolders;
        qsizetype nextSubFolder = 0;
    };
    enum class Phase { Between, Entered, Listing };
    QList<Entry> readFolder(Level &level);
    void takeEntry(QList<Entry> &entries, const Level &level, int fd, const char *name, unsigned char type) const;
    int folderFd(qsizetype index);
    void keepFewFoldersOpen();
    void closeAll();
    bool enterNextFolder();
    bool listable(const Entry &entry) const;

    NameMask mask_;
    WalkStatusReader status_;
    bool stopped_ = false;
    bool intoSubFolders_ = true;
    bool matchIsFolder_ = false;
    dev_t device_ = 0;
    QList<Level> chain_;
    QList<Entry> entries_;
    qsizetype nextEntry_ = 0;
    Phase phase_ = Phase::Between;
    bool rootAnnounced_ = true;
};

// The order of names and paths in a walk and in the lists it fills: letter
// case aside, and by exact text among names that differ only in case.
bool inNameOrder(const QString &a, const QString &b);
// Sorts paths by inNameOrder, quickly for the many that are plain ASCII.
void sortInNameOrder(QStringList &paths);

// Ends a path in "/" unless it already does.
QString withTrailingSlash(const QString &path);

} // namespace orv
