#include "platform/ExitSignals.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orv::test {
namespace {

using namespace std::chrono_literals;

constexpr std::array kExitSignals{SIGTERM, SIGINT, SIGHUP};

// Each test starts with the three signals at their default action, whatever
// the test program was started with, and puts back what it found. A case that
// may end the process runs in a child of its own.
class ExitSignalsTest : public ::testing::Test {
  protected:
    ExitSignalsTest()
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        for (std::size_t i = 0; i < kExitSignals.size(); ++i) {
            ::sigaction(kExitSignals[i], nullptr, &found_[i]);
            std::signal(kExitSignals[i], SIG_DFL);
        }
    }
    ~ExitSignalsTest() override
    {
        for (std::size_t i = 0; i < kExitSignals.size(); ++i)
            ::sigaction(kExitSignals[i], &found_[i], nullptr);
    }

  private:
    std::array<struct sigaction, kExitSignals.size()> found_{};
};

// What senders send for one end: a service manager SIGTERM and SIGHUP, a
// closing terminal SIGHUP and SIGCONT from the system and SIGHUP again from
// the shell. All of it is one request: the lowest-numbered signal's of those
// sent at once, the first signal's once the loop has taken it.
TEST_F(ExitSignalsTest, SignalsThatComeTogetherAreOneRequest)
{
    struct Burst {
        const char *name;
        std::vector<int> sent;
        bool loopTakesTheFirst; // before the next one comes
        int request;
    };
    const Burst bursts[] = {
        {"the same signal twice before the loop reads it", {SIGTERM, SIGTERM}, false, SIGTERM},
        {"a service manager's SIGTERM and SIGHUP", {SIGTERM, SIGHUP}, false, SIGHUP},
        {"a closing terminal", {SIGHUP, SIGCONT, SIGHUP}, false, SIGHUP},
        {"a second signal just after the loop took the first", {SIGTERM, SIGINT}, true, SIGTERM},
    };
    for (const Burst &burst : bursts) {
        SCOPED_TRACE(burst.name);
        EXPECT_EXIT(
            {
                int requests = 0;
                {
                    const ExitSignals watch([&](int) { ++requests; });
                    for (const int signal : burst.sent) {
                        ::raise(signal);
                        if (burst.loopTakesTheFirst)
                            static_cast<void>(QTest::qWaitFor([&] { return requests > 0; }, 1000));
                    }
                    // Carried out once its first instant is over; a second
                    // request would come within another.
                    static_cast<void>(QTest::qWaitFor([&] { return requests > 0; }, 5000));
                    QTest::qWait(int(ExitSignals::sameInstant.count()));
                    std::fprintf(stderr, "requests: %d, signal: %d\n", requests, watch.received());
                }
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "requests: 1, signal: " + std::to_string(burst.request) + "\n");
    }
}

// The program takes the signals from its first step on, long before its
// loop and its watch: a signal then is only noted, and the watch's loop
// carries it out once it runs. A signal ignored at the start stays ignored.
TEST_F(ExitSignalsTest, ASignalBeforeTheWatchIsCarriedOutOnceItsLoopRuns)
{
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            ExitSignals::watchFromNow();
            ::raise(SIGHUP);
            ::raise(SIGTERM);
            std::fprintf(stderr, "noted: %d\n", ExitSignals::requested());
            int requests = 0;
            {
                const ExitSignals watch([&](int) { ++requests; });
                static_cast<void>(QTest::qWaitFor([&] { return requests > 0; }, 1000));
                QTest::qWait(20);
                std::fprintf(stderr, "requests: %d, signal: %d\n", requests, watch.received());
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        "noted: " + std::to_string(SIGTERM) + "\nrequests: 1, signal: " + std::to_string(SIGTERM) + "\n");
}

// A signal after the first one's time is up ends the program at once and
// shows in its status, while the exit runs and also when the event loop
// hangs and never read the first one. The rest of a signalled exit runs after
// the watch has ended: a signal sent with the first one that comes then is
// still that request, and one after the request's time ends the program.
TEST_F(ExitSignalsTest, ASignalAfterTheFirstIsTheSameRequestOnlyWithinItsTime)
{
    struct Case {
        const char *name;
        bool loopTakesTheFirst;
        bool watchHasEnded;
        bool pastTheRequestsTime;
    };
    const Case cases[] = {
        {"sent with the first, after the watch has ended", true, true, false},
        {"past the request's time, after the watch has ended", true, true, true},
        {"past the request's time, while the exit runs", true, false, true},
        {"past the request's time, while the loop hangs", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                std::optional<ExitSignals> watch;
                watch.emplace([](int) {});
                ::raise(SIGTERM);
                if (c.loopTakesTheFirst)
                    static_cast<void>(QTest::qWaitFor([&] { return watch->received() != 0; }, 1000));
                if (c.watchHasEnded)
                    watch.reset();
                if (c.pastTheRequestsTime)
                    std::this_thread::sleep_for(ExitSignals::together + 200ms);
                ::raise(SIGHUP);
                std::fputs("still running\n", stderr);
                std::_Exit(0);
            },
            [&](int status) {
                return c.pastTheRequestsTime ? ::testing::KilledBySignal(SIGHUP)(status)
                                             : ::testing::ExitedWithCode(0)(status);
            },
            c.pastTheRequestsTime ? "" : "still running");
    }
}

// Whether every thread of the process id has stopped.
bool allThreadsStopped(pid_t id)
{
    std::error_code gone;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(id) + "/task", gone)) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t end = line.rfind(')');
        if (end == std::string::npos || line.size() < end + 3 || line[end + 2] != 'T')
            return false;
    }
    return !gone;
}

// Signals pending together while the program was stopped, and so taken at
// the same instant on as many of its threads once it goes on: the request
// is the lowest-numbered one, whichever thread records first.
TEST_F(ExitSignalsTest, SignalsTakenAtTheSameInstantAreTheLowestNumberedOnesRequest)
{
    EXPECT_EXIT(
        {
            // Idle threads, as the program's own, each of which may take a signal.
            std::atomic<bool> done{false};
            std::vector<std::thread> idle;
            for (int i = 0; i < 4; ++i)
                idle.emplace_back([&done] {
                    while (!done)
                        std::this_thread::sleep_for(1ms);
                });
            std::string wrong;
            for (int round = 0; round < 12; ++round) {
                for (const auto &[a, b] :
                     {std::pair(SIGTERM, SIGHUP), std::pair(SIGINT, SIGTERM), std::pair(SIGHUP, SIGINT)}) {
                    const ExitSignals watch([](int) {});
                    const pid_t self = ::getpid();
                    const pid_t sender = ::fork();
                    if (sender == 0) {
                        ::kill(self, SIGSTOP);
                        while (!allThreadsStopped(self))
                            std::this_thread::sleep_for(1ms);
                        ::kill(self, a);
                        ::kill(self, b);
                        ::kill(self, SIGCONT);
                        std::_Exit(0);
                    }
                    static_cast<void>(QTest::qWaitFor([&] { return watch.received() != 0; }, 5000));
                    ::waitpid(sender, nullptr, 0);
                    if (watch.received() != std::min(a, b))
                        wrong += std::to_string(a) + "+" + std::to_string(b) + ": " + std::to_string(watch.received()) +
                                 "; ";
                }
            }
            done = true;
            for (std::thread &thread : idle)
                thread.join();
            std::fprintf(stderr, "taken otherwise: %s.\n", wrong.c_str());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "taken otherwise: \\.\n");
}

// The pipes the process has open, by descriptor.
std::map<int, std::string> openPipes()
{
    std::map<int, std::string> pipes;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        const std::string target = std::filesystem::read_symlink(entry.path(), gone).string();
        if (target.starts_with("pipe:"))
            pipes.emplace(std::stoi(entry.path().filename().string()), target);
    }
    return pipes;
}

// A handler on another thread may have taken the request and not yet written
// its byte when the watch ends: the pipe it writes to stays open, so the byte
// cannot land in a file opened since under the same number, and the next
// watch does not take it for a request of its own.
TEST_F(ExitSignalsTest, TheHandlersPipeOutlivesTheWatch)
{
    std::map<int, std::string> whileWatching;
    {
        const ExitSignals watch([](int) {});
        ::raise(SIGTERM);
        whileWatching = openPipes();
    }
    const std::map<int, std::string> afterwards = openPipes();
    for (const auto &[descriptor, pipe] : whileWatching) {
        const auto after = afterwards.find(descriptor);
        EXPECT_TRUE(after != afterwards.end() && after->second == pipe) << descriptor << " " << pipe;
    }
    int requests = 0;
    {
        const ExitSignals next([&](int) { ++requests; });
        QTest::qWait(50);
    }
    EXPECT_EQ(requests, 0);
}

volatile std::sig_atomic_t ownHandlerCalls = 0;
extern "C" void ownHandler(int)
{
    ownHandlerCalls = ownHandlerCalls + 1;
}

// nohup, or a shell's background job: a signal ignored at the start stays
// ignored while the program runs. Whatever each signal did at the start, it
// does again once the watch is over: a watch without a request puts the
// action back, and after a request a signal past the request's time meets
// it (a handler of its own runs; the default action is the later-signal
// test's).
TEST_F(ExitSignalsTest, EachSignalKeepsOrGetsBackWhatItHadAtTheStart)
{
    struct Start {
        const char *name;
        void (*action)(int);
    };
    const Start starts[] = {{"ignored", SIG_IGN}, {"default", SIG_DFL}, {"a handler of its own", ownHandler}};
    for (const int signal : kExitSignals) {
        for (const Start &start : starts) {
            for (const bool sent : {false, true}) {
                SCOPED_TRACE(std::string(::strsignal(signal)) + ", " + start.name + (sent ? ", sent" : ""));
                std::signal(signal, start.action);
                ownHandlerCalls = 0;
                int requests = 0;
                {
                    const ExitSignals watch([&](int) { ++requests; });
                    ASSERT_TRUE(watch.failure().isEmpty()) << watch.failure().toStdString();
                    if (sent)
                        ::raise(signal);
                    const int expected = sent && start.action != SIG_IGN ? 1 : 0;
                    static_cast<void>(QTest::qWaitFor([&] { return requests == expected; }, 1000));
                    QTest::qWait(20);
                    EXPECT_EQ(requests, expected);
                    EXPECT_EQ(ownHandlerCalls, 0);
                }
                if (sent && start.action == ownHandler) {
                    std::this_thread::sleep_for(ExitSignals::together + 100ms);
                    ::raise(signal);
                    EXPECT_EQ(ownHandlerCalls, 1);
                }
                if (!sent || start.action != SIG_DFL) {
                    struct sigaction after {};
                    ::sigaction(signal, nullptr, &after);
                    EXPECT_EQ(after.sa_handler, start.action);
                }
                std::signal(signal, SIG_DFL);
            }
        }
    }
}

} // namespace
} // namespace orv::test
