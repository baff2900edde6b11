#pragma once

#include <QString>

namespace orv::test {

// Tells whether anything opened a file while it was watched, without
// touching the file itself (the kernel reports each open): a test sees that
// a picture file was read where nothing may read it.
class OpenWatch {
  public:
    explicit OpenWatch(const QString &path);
    ~OpenWatch();
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    // False also when the watch could not be set up, which fails the test.
    bool opened();

  private:
    int fd_ = -1;
    bool opened_ = false;
};

} // namespace orv::test
