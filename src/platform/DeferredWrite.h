#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

namespace orv {

struct FileWriteFailure;

// Where a failed write of the settings or the registry is told (the
// program's error log, and the user); an empty function tells it nowhere.
// Such a write keeps the old file, and its changes wait for the next flush:
// a file is told once for a row of failed writes, and again only after a
// write of it succeeded in between, so a full disk is not told at every
// change.
void setStoreWriteFailureReport(std::function<void(const QString &path, const FileWriteFailure &why)> report);

// The write of a file that is replaced whole after a run of changes (the
// settings, the registry): a change only marks the file, and it is written
// once control returns to the event loop, or at flush(), whichever comes
// first. Its owner flushes when it ends.
class DeferredWrite {
  public:
    // write replaces the file at path and tells whether it succeeded, and
    // why not.
    DeferredWrite(QString path, std::function<bool(FileWriteFailure &why)> write);
    ~DeferredWrite();
    DeferredWrite(const DeferredWrite &) = delete;
    DeferredWrite &operator=(const DeferredWrite &) = delete;

    // A change to write. Without an application no event loop will come: the
    // file is written at once.
    void changed();
    // Writes a change not yet written, now; without one nothing is written.
    // After a failure the change stays unwritten, for the next flush to try
    // again, and the store write failure report hears of it. False when the
    // write failed or was held back.
    [[nodiscard]] bool flush();
    // The same for a caller that leaves a failure to the store write failure
    // report alone (an owner that ends, the program's exit).
    void writePending() { writeIfChanged(); }
    // From now on the file is never written: it was there but could not be
    // read, and replacing it with what this run knows would lose what it
    // holds. Every flush with a change fails, without touching the file.
    void neverWrite() { neverWrite_ = true; }
    // False when the last write failed or was held back.
    bool lastWriteSucceeded() const { return lastWriteOk_; }
    // How many times the file has been written, failed writes included.
    qsizetype fileWrites() const { return fileWrites_; }

  private:
    bool writeIfChanged();

    QString path_;
    std::function<bool(FileWriteFailure &)> write_;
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
