#pragma once

#include <QString>

namespace orv {

struct FileWriteFailure;

// Tells the failed writes of files that lie in one folder (the settings and
// the registry, the pages and cursors a start puts in place): each with its
// cause in the error log, and the first of them in the program's box for
// write failures too. What stopped one of them (a full disk, a read-only
// folder) mostly stops the next, and a second box would tell nothing new.
class WriteFailuresTold {
  public:
    void tell(const QString &path, const FileWriteFailure &why);
    // Nobody is left to answer a box (a signal ends the program): from now on
    // a failure goes to the error log alone.
    void logOnly() { boxShown_ = true; }

  private:
    bool boxShown_ = false;
};

} // namespace orv
