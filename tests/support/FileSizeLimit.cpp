/*
 * Runs fn in a forked child whose files cannot grow past limitBytes, and reads fn's answer from
 * the child's exit status. A failed fork, a failed limit (exit 1) or a crash gives nothing.
 */
#include "support/FileSizeLimit.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {

std::optional<bool> runWithFileSizeLimit(qint64 limitBytes, const std::function<bool()> &fn)
{
    constexpr int kChildTrue = 10, kChildFalse = 11;
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        // The signal is ignored so that a write past the limit fails with EFBIG instead of ending
        // the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(1);
        _exit(fn() ? kChildTrue : kChildFalse);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return std::nullopt;
    if (WEXITSTATUS(status) == kChildTrue)
        return true;
    if (WEXITSTATUS(status) == kChildFalse)
        return false;
    return std::nullopt;
}

} // namespace orv::test
