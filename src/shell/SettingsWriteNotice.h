#pragma once

namespace orv {

// A settings or registry file that could not be written (a full disk, its
// folder gone) keeps what it held; the run's changes stay in memory and are
// tried again at the next change and at the exit. While this lives, each
// such failure goes to the error log with its reason, and the first of the
// run is told in a box too: the two files lie in one folder, so what stops
// one stops the other, and a second box would tell nothing new. When it
// ends it writes what is still unwritten, so that a failed write of the
// exit's own is told while the dialogs and the windows live.
class SettingsWriteFailuresTold {
  public:
    SettingsWriteFailuresTold();
    ~SettingsWriteFailuresTold();
    SettingsWriteFailuresTold(const SettingsWriteFailuresTold &) = delete;
    SettingsWriteFailuresTold &operator=(const SettingsWriteFailuresTold &) = delete;

    // The program ends without anyone to answer a box (a signal ended it):
    // from now on a failure goes to the error log alone.
    void logOnly() { told_ = true; }

  private:
    bool told_ = false;
};

} // namespace orv
