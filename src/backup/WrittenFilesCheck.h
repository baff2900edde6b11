#pragma once

#include "platform/FileCopy.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace orv {

// A file as its disk knows it, whatever it is named: device and inode. A
// FUSE file system keeps a file removed or replaced while it is open under a
// hidden name of its own (".fuse_hidden" and hex digits), the same file.
using FileIdentity = std::pair<quint64, quint64>;

// A file a run of copies wrote under a folder: its name in the folder
// ("CaseProjects/a.ovp") and what the copy wrote.
struct WrittenCopy {
    QString name;
    CopiedBytes bytes;
};

// What a folder held before a run of copies touched it: the names in it and
// its folders (as namesUnder gives them) and the identity of each file.
struct FolderRecord {
    QStringList names;
    std::set<FileIdentity> files;
};

// What a run of copies wrote under root (a backup folder, ending in "/"):
// every copy, every folder it made or copied into ("CaseProjects", though
// nothing was copied into it), the names there that it may leave as they are
// (those that stood there before it and were not to go), and the files that
// stood there before it, those it removed or replaced among them, and those
// it made for copies that failed and removed.
struct WrittenFiles {
    QString root;
    std::vector<WrittenCopy> copies = {};
    QStringList folders = {};
    QSet<QString> keptNames = {};
    std::set<FileIdentity> earlierFiles = {};
};

// What the disk holds that the run did not mean it to: the copies whose
// bytes are not what was copied (or that cannot be read back) and the names
// under root that the run neither wrote nor kept, each as named under root,
// in the order of the run and of the folders' listings. stopped: goOn
// ended the check before it was through; diskGone: root could no longer be
// read (the disk taken away); nothing can be said then.
struct WrittenFilesVerdict {
    QStringList differing;
    QStringList strays;
    bool stopped = false;
    bool diskGone = false;
    bool trusted() const { return !diskGone && differing.isEmpty() && strays.isEmpty(); }
};

// The names in root and in each folder in it (a backup makes none deeper),
// as named under root ("CaseProjects", "CaseProjects/a.ovp"), hidden ones
// too, sorted by name within each folder. A link is named, never followed.
QStringList namesUnder(const QString &root);

// The names under root and the identity of each file among them.
FolderRecord recordFolder(const QString &root);

// Reads every copy back, in chunks, against the size and digest it was
// written with, and lists what stands under root. A hidden name of FUSE's
// for one of the earlier files is no stray: another program holds that file
// open. Such names are given a moment (a fraction of a second) to go first, as
// their removal is a deletion the disk may botch too. checking is told the
// name of each copy before it is read; goOn runs before each copy, after
// each chunk and while the check waits, and stops the check when it
// answers false.
[[nodiscard]] WrittenFilesVerdict checkWrittenFiles(const WrittenFiles &written,
                                                    const std::function<void(const QString &name)> &checking,
                                                    const std::function<bool()> &goOn);

} // namespace orv
