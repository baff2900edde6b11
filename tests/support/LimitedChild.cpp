#include "support/LimitedChild.h"
#include "support/EndWithThisProcess.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orv::test {
namespace {

constexpr int kLimitedChildTrue = 10, kLimitedChildFalse = 11;

// The address space the process holds now, from the kernel's own account.
qint64 addressSpaceBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmSize:") {
            qint64 kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

bool setLimit(int resource, qint64 bytes)
{
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    return setrlimit(resource, &limit) == 0;
}

[[noreturn]] void runChild(pid_t test, const ChildLimits &limits, const std::function<bool()> &fn)
{
    std::signal(SIGXFSZ, SIG_IGN);
    if (limits.fileSizeBytes > 0 && !setLimit(RLIMIT_FSIZE, limits.fileSizeBytes))
        _exit(1);
    if (limits.extraMemoryBytes > 0 && !setLimit(RLIMIT_AS, addressSpaceBytes() + limits.extraMemoryBytes))
        _exit(1);
    if (limits.plainUser && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kPlainUser) != 0 || setuid(kPlainUser) != 0))
        _exit(1);
    // It ends with the test: set after the change of user, which clears it.
    endWithParent(test);
    // Nothing may leave the child but its exit: an exception would carry on
    // with the parent's test in the copy.
    try {
        _exit(fn() ? kLimitedChildTrue : kLimitedChildFalse);
    } catch (...) {
        _exit(1);
    }
}

// The child's status once it ended, or nothing when the deadline came first
// (the child is then ended).
std::optional<int> waitForChild(pid_t pid, int deadlineMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, deadlineMs > 0 ? WNOHANG : 0);
        if (ended == pid)
            return status;
        if (ended < 0)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

std::optional<bool> runInLimitedChild(const ChildLimits &limits, const std::function<bool()> &fn)
{
    const pid_t test = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0)
        runChild(test, limits, fn);
    const std::optional<int> status = waitForChild(pid, limits.deadlineMs);
    if (!status || !WIFEXITED(*status))
        return std::nullopt;
    if (WEXITSTATUS(*status) == kLimitedChildTrue)
        return true;
    if (WEXITSTATUS(*status) == kLimitedChildFalse)
        return false;
    return std::nullopt;
}

} // namespace orv::test
