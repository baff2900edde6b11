#pragma once

#include "platform/AtomicFile.h"

#include <QIODevice>

namespace orv {

// A file of the program's own in the system's temporary folder, to write,
// seek in, write back into and read again, as where a file is made that the
// disk it is meant for cannot take as it is made. It has no name there (one
// it needed at its making goes at once), so it goes with the device on
// every path, also when the program is killed. The first failure is kept
// with its reason, and every read or write after it fails too.
class ScratchFile : public QIODevice {
  public:
    ScratchFile() = default;
    ~ScratchFile() override;
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    // Makes the file; false, with the reason in failure (when given), when
    // the temporary folder takes none.
    [[nodiscard]] bool open(FileWriteFailure *failure = nullptr);
    bool seek(qint64 pos) override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    // Whether a read or write has failed so far; failure then receives the reason.
    bool failed(FileWriteFailure *failure = nullptr) const;
    // The folder the file is made in: $TMPDIR, else /tmp, named as given
    // whether or not it exists.
    static QString folder();
    // Whether the file the opened writer fills lies on a disk that may put
    // a write after a write back in the wrong place without a word, so that
    // a file is better made here and copied there in order: a vfat disk
    // through fusefat, which does so where a file's end meets a cluster's
    // (platform/MisplacingDisk). The disk is that of the writer's own file,
    // where its links lead, not that of the folder its path names.
    static bool neededFor(const AtomicFileWriter &writer);

  protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

  private:
    int fd_ = -1;
    int error_ = 0;
};

} // namespace orv
