#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

namespace orv {

// The write of a file that is replaced whole after a run of changes (the
// settings, the registry): a change only marks the file, and it is written
// once control returns to the event loop, or at flush(), whichever comes
// first. Its owner flushes when it ends.
class DeferredWrite {
  public:
    // write replaces the file and tells whether it succeeded.
    explicit DeferredWrite(std::function<bool()> write);
    ~DeferredWrite();
    DeferredWrite(const DeferredWrite &) = delete;
    DeferredWrite &operator=(const DeferredWrite &) = delete;

    // A change to write. Without an application no event loop will come: the
    // file is written at once.
    void changed();
    // Writes a change not yet written, now; without one nothing is written.
    // After a failure the change stays unwritten, for the next flush to try again.
    bool flush();
    // From now on the file is never written: it was there but could not be
    // read, and replacing it with what this run knows would lose what it
    // holds. Every flush with a change fails, without touching the file.
    void neverWrite() { neverWrite_ = true; }
    // False when the last write failed or was held back.
    bool lastWriteSucceeded() const { return lastWriteOk_; }
    // How many times the file has been written, failed writes included.
    qsizetype fileWrites() const { return fileWrites_; }

  private:
    std::function<bool()> write_;
    bool lastWriteOk_ = true;
    bool unwritten_ = false;
    bool flushQueued_ = false;
    bool neverWrite_ = false;
    qsizetype fileWrites_ = 0;
    // Receives the queued flush; gone with this object, so a queued flush
    // never reaches an owner that has ended.
    std::unique_ptr<QObject> flushTarget_;
};

} // namespace orv
