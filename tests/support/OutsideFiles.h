#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orv::test {

// What another program, a copy or a restore can leave where the program
// expects a file of its own: none of them may block, fill memory or be
// written over by a reader.
enum class OutsideFile {
    Pipe,       // a FIFO: opening it waits for a writer
    DeviceLink, // a link to /dev/zero: reading never ends
    Oversize,   // a sparse file of 3 GB: cheap on disk, far too large to read
    Binary,     // 2 MB of bytes that are no text
};
inline constexpr OutsideFile kOutsideFiles[] = {OutsideFile::Pipe, OutsideFile::DeviceLink, OutsideFile::Oversize,
                                                OutsideFile::Binary};
const char *outsideFileName(OutsideFile kind);

// The bytes of OutsideFile::Binary: the same in every run.
QByteArray binaryJunk();

// Puts one at path (replacing nothing); false when it could not be made.
bool placeOutsideFile(OutsideFile kind, const QString &path);
// True while path is still what placeOutsideFile put there.
bool outsideFileUnchanged(OutsideFile kind, const QString &path);

// Makes the entry at path (a link itself, not what it names) look last
// changed seconds ago, as the file a killed write left ages; false when it
// could not be done.
bool ageEntry(const QString &path, int seconds);

// What is at a path, to tell whether a writer touched it: the entry itself
// (kind, inode, size, time) and, for a link, what it names and what is there.
// A file replaced by another, a link replaced by a file and a file written
// through a link all differ from before.
struct PathSnapshot {
    bool operator==(const PathSnapshot &) const = default;
    QByteArray entry;
    QByteArray linked;
};
PathSnapshot snapshotOf(const QString &path);

// Keeps a test from hanging on a reader that opens the pipe at path and waits
// for a writer: after deadlineMs it opens the pipe for writing and closes it
// at once, so that the reader gets an empty file. fired() tells whether it
// had to; the test fails on that.
class PipeWatchdog {
  public:
    PipeWatchdog(const QString &path, int deadlineMs);
    ~PipeWatchdog();
    bool fired() const { return fired_; }

  private:
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

} // namespace orv::test
