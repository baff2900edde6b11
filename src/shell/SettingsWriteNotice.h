#pragma once

#include "common/WriteFailuresTold.h"

namespace orv {

// A settings or registry file that could not be written (a full disk, its
// folder gone) keeps what it held; the run's changes stay in memory and are
// tried again at the next change and at the exit. While this lives, each
// such failure is told as WriteFailuresTold tells it: the two files lie in
// one folder. When it ends it writes what is still unwritten, so that a
// failed write of the exit's own is told while the dialogs and the windows
// live.
class SettingsWriteFailuresTold {
  public:
    SettingsWriteFailuresTold();
    ~SettingsWriteFailuresTold();
    SettingsWriteFailuresTold(const SettingsWriteFailuresTold &) = delete;
    SettingsWriteFailuresTold &operator=(const SettingsWriteFailuresTold &) = delete;

    // The program ends without anyone to answer a box (a signal ended it):
    // from now on a failure goes to the error log alone.
    void logOnly() { failures_.logOnly(); }

  private:
    WriteFailuresTold failures_;
};

} // namespace orv
