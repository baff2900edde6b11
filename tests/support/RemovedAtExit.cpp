#include "support/RemovedAtExit.h"
#include "support/RemoveTree.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orv::test {
namespace {

int watcherSocket = -1;

// Reads the folders' names, each ended by a zero byte, until every holder of
// the other end has gone, then removes what of them still stands.
[[noreturn]] void watch(int socket)
{
    ::setsid();
    // Holding the test's output open would keep CTest waiting for it.
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        ::dup2(null, fd);
    ::dup2(socket, 3);
    ::close_range(4, ~0U, 0);

    std::vector<QByteArray> folders;
    QByteArray named;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(3, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] != '\0') {
                named += buffer[i];
            } else {
                folders.push_back(named);
                named.clear();
            }
        }
    }
    for (const QByteArray &folder : folders)
        removeTree(QFile::decodeName(folder));
    ::_exit(0);
}

} // namespace

void startFolderWatch()
{
    if (watcherSocket >= 0)
        return;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    // Twice forked, so that the watcher is no child of this process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (::fork() == 0)
            watch(ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return;
    }
    ::waitpid(child, nullptr, 0);
    // Inherited by the children this process starts: a child that writes into
    // a folder of this process's delays its removal until it has ended too.
    ::fcntl(ends[0], F_SETFD, 0);
    watcherSocket = ends[0];
}

void removeAtProcessEnd(const QString &folder)
{
    startFolderWatch();
    if (watcherSocket < 0 || folder.isEmpty())
        return;
    const QByteArray name = QFile::encodeName(folder) + '\0';
    // A name is shorter than a pipe's atomic write; a watcher gone is no
    // reason to end the test (no SIGPIPE).
    static_cast<void>(::send(watcherSocket, name.constData(), size_t(name.size()), MSG_NOSIGNAL));
}

} // namespace orv::test
