/*
 * Uses inotify to note opens of one path; opened() drains every pending event and remembers that
 * any came.
 */
#include "support/OpenWatch.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace orv::test {

OpenWatch::OpenWatch(const QString &path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    EXPECT_GE(fd_, 0) << "no file watch";
    if (fd_ >= 0) {
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN), 0) << path.toStdString();
    }
}

OpenWatch::~OpenWatch()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool OpenWatch::opened()
{
    // The descriptor is non-blocking, so read returns -1 once nothing is pending instead of
    // waiting.
    alignas(inotify_event) char events[4096];
    while (fd_ >= 0 && ::read(fd_, events, sizeof events) > 0)
        opened_ = true; // the one event watched for is an open
    return opened_;
}

} // namespace orv::test
