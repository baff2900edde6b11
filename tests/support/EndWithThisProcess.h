#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace orv::test {

// Called in a child of the test between its fork and its exec: the child gets
// signal when the thread of the test that started it ends, however the test
// ends (killed at CTest's time limit or by its watcher, Ctrl+C), and at once
// when the test has ended already. SIGKILL also ends a server a test stopped
// (SIGSTOP), which acts on no other signal until it goes on.
inline void endWithParent(pid_t parent, int signal = SIGKILL)
{
    ::prctl(PR_SET_PDEATHSIG, signal);
    if (::getppid() != parent)
        ::raise(signal);
}

// A server or program the test starts from a thread that outlives it (the
// test's own) ends with the test.
inline void endWithThisProcess(QProcess &process, int signal = SIGKILL)
{
    process.setChildProcessModifier([parent = ::getpid(), signal] { endWithParent(parent, signal); });
}

} // namespace orv::test
