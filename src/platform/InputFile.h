#pragma once

#include <QFile>
#include <QString>
#include <memory>
#include <optional>

namespace orv {

// A file of outside input opened for reading. Only a regular file opens (a
// link is followed to what it names), and only while it holds at most
// maxBytes: a device would be read without end and a pipe would wait for a
// writer that may never come, so both are refused without reading a byte,
// and so is a file larger than its reader can use.
class InputFile {
  public:
    enum class Failure { None, Missing, NotARegularFile, TooLarge, Unreadable };

    InputFile(const QString &path, qint64 maxBytes);

    bool isOpen() const { return failure_ == Failure::None; }
    Failure failure() const { return failure_; }
    QString errorString() const { return isOpen() ? file_.errorString() : error_; }

    // The size when it was opened; reads never go past it, however the file
    // grows meanwhile.
    qint64 size() const { return size_; }
    // Its read, write and run bits for owner, group and others, as chmod
    // takes them, for a copy that must keep them (a program stays runnable).
    unsigned permissionBits() const { return permissionBits_; }

    // The file read-only and ending at size(), at its start, for readers
    // that take only what they need. Empty when the file is not open.
    QIODevice &device();
    // Whether a read of the open file failed; errorString() tells why.
    bool readFailed() const { return file_.error() != QFileDevice::NoError; }

    // The first count bytes, or the whole file when it is shorter; nothing
    // when it is not open or a read fails.
    std::optional<QByteArray> head(qint64 count);
    // The whole file; nothing when it is not open or a read fails.
    std::optional<QByteArray> readAll() { return head(size_); }

  private:
    void open(const QString &path, qint64 maxBytes);
    void fail(Failure failure, const QString &why);

    QFile file_;
    std::unique_ptr<QIODevice> bounded_;
    Failure failure_ = Failure::None;
    QString error_;
    qint64 size_ = 0;
    unsigned permissionBits_ = 0;
};

// What reading a file that the program also writes back came to. A file that
// is there but could not be read may hold what its user cannot lose, so it is
// never written over; a missing one is written fresh.
enum class ReadState { Read, Missing, Unreadable };
// The state of a file whose opening failed this way (None: it was read).
ReadState readStateOf(InputFile::Failure failure);

} // namespace orv
