#include "support/RemovedAtExit.h"
#include "support/RemoveTree.h"

#include <QByteArray>
#include <QFile>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orv::test {
namespace {

constexpr const char *kRunFolderVariable = "ORVANTA_TEST_RUN_FOLDER";

int watcherSocket = -1;

// What the watcher is handed at its fork: each a process's descriptor
// (pidfd), -1 when there is none.
struct Watched {
    int test = -1;   // this process
    int parent = -1; // its parent: the run ends the test when it ends
    int owner = -1;  // under the whole-binary runner, the runner's parent
    QByteArray runFolder;
};

int openProcess(pid_t pid)
{
    return pid > 1 ? int(::syscall(SYS_pidfd_open, pid, 0)) : -1;
}

// A process's parent, from the kernel's account of it (0 when unknown).
pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold any character but the last ')'.
    const std::size_t named = line.rfind(')');
    if (named == std::string::npos)
        return 0;
    char state = 0;
    int parent = 0;
    return std::sscanf(line.c_str() + named + 1, " %c %d", &state, &parent) == 2 ? pid_t(parent) : 0;
}

// The processes this one must not outlive, opened while they are still its
// ancestors: a process whose parent has gone has another one by then.
Watched openAncestors()
{
    Watched watched;
    watched.test = openProcess(::getpid());
    const pid_t parent = ::getppid();
    watched.parent = openProcess(parent);
    if (::getppid() != parent) {
        ::close(watched.parent);
        watched.parent = -1;
    }
    // Named for this process alone, not for a test's children.
    watched.runFolder = qgetenv(kRunFolderVariable);
    ::unsetenv(kRunFolderVariable);
    if (watched.runFolder.isEmpty() || watched.parent < 0)
        return watched;
    const pid_t owner = parentOf(parent);
    watched.owner = openProcess(owner);
    if (watched.owner >= 0 && parentOf(parent) != owner) {
        ::close(watched.owner);
        watched.owner = -1;
    }
    return watched;
}

void readNames(int socket, QByteArray &named, std::vector<QByteArray> &folders, bool &ended)
{
    char buffer[4096];
    const ssize_t got = ::read(socket, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR)
        return;
    if (got <= 0) {
        ended = true;
        return;
    }
    for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] != '\0') {
            named += buffer[i];
        } else {
            folders.push_back(named);
            named.clear();
        }
    }
}

// Reads the folders' names, each ended by a zero byte, until every holder of
// the other end has gone, then removes what of them still stands. A run
// stopped by Ctrl+C or at CTest's time limit ends the test's parent (CTest,
// or the whole-binary runner and CTest above it) while the test itself may
// take the signal as a request, as the program does: the test is then killed,
// and its servers and program go with it (endWithThisProcess).
[[noreturn]] void watch(int socket, Watched watched)
{
    ::setsid();
    // Holding the test's output open would keep CTest waiting for it.
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        ::dup2(null, fd);
    // Each descriptor kept goes to a number of its own, first out of the way
    // of the numbers it may take.
    std::array<int, 4> kept{socket, watched.test, watched.parent, watched.owner};
    for (int &fd : kept)
        fd = fd >= 0 ? ::fcntl(fd, F_DUPFD, 10) : -1;
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = kept[i] >= 0 ? ::dup2(kept[i], int(3 + i)) : -1;
    ::close_range(7, ~0U, 0);

    std::vector<QByteArray> folders;
    QByteArray named;
    bool ended = false;
    while (!ended) {
        // The socket, then the ancestors the test must not outlive.
        std::array<pollfd, 3> waited{{{kept[0], POLLIN, 0}, {kept[2], POLLIN, 0}, {kept[3], POLLIN, 0}}};
        if (::poll(waited.data(), waited.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (waited[0].revents != 0)
            readNames(kept[0], named, folders, ended);
        for (std::size_t i = 1; i < waited.size(); ++i) {
            if (waited[i].fd >= 0 && waited[i].revents != 0) {
                ::syscall(SYS_pidfd_send_signal, kept[1], SIGKILL, nullptr, 0);
                kept[i + 1] = -1;
            }
        }
    }
    // The runner looks at what the run left in its folder before it removes
    // it: nothing goes before the runner has ended too.
    if (!watched.runFolder.isEmpty()) {
        folders.push_back(watched.runFolder);
        pollfd runner{kept[2], POLLIN, 0};
        while (runner.fd >= 0 && ::poll(&runner, 1, -1) < 0 && errno == EINTR) {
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
    const Watched watched = openAncestors();
    // Twice forked, so that the watcher is no child of this process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (::fork() == 0)
            watch(ends[1], watched);
        ::_exit(0);
    }
    ::close(ends[1]);
    for (const int process : {watched.test, watched.parent, watched.owner})
        if (process >= 0)
            ::close(process);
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
