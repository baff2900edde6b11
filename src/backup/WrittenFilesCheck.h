#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace orv {

// A file a run of copies wrote under a folder: where it came from and its
// name in the folder ("CaseProjects/a.ovp").
struct WrittenCopy {
    QString source;
    QString name;
};

// What a run of copies wrote under root (a backup folder, ending in "/"):
// every copy, and the names there that it may leave as they are (those that
// stood there before it and were not to go).
struct WrittenFiles {
    QString root;
    std::vector<WrittenCopy> copies;
    QSet<QString> keptNames;
};

// What the disk holds that the run did not mean it to: the copies whose
// bytes are not their source's (or that cannot be read back) and the names
// under root that the run neither wrote nor kept, each as named under root,
// in the order of the run and of the folders' listings. stopped: goOn
// ended the check before it was through, and nothing can be said.
struct WrittenFilesVerdict {
    QStringList differing;
    QStringList strays;
    bool stopped = false;
    bool trusted() const { return differing.isEmpty() && strays.isEmpty(); }
};

// The names in root and in each folder in it (a backup makes none deeper),
// as named under root ("CaseProjects", "CaseProjects/a.ovp"), hidden ones
// too, sorted by name within each folder. A link is named, never followed.
QStringList namesUnder(const QString &root);

// Reads every copy back against its source, byte for byte in chunks, and
// lists what stands under root. A copy whose source can no longer be read is
// passed over: nothing tells what it should hold. checking is told the name
// of each copy before it is read; goOn runs before each copy and after each
// chunk, and stops the check when it answers false.
[[nodiscard]] WrittenFilesVerdict checkWrittenFiles(const WrittenFiles &written,
                                                    const std::function<void(const QString &name)> &checking,
                                                    const std::function<bool()> &goOn);

} // namespace orv
