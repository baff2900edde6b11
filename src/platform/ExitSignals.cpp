#include "platform/ExitSignals.h"

#include "platform/EndRequest.h"

#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace orv {
namespace {

constexpr std::array kExitSignals{SIGTERM, SIGINT, SIGHUP};

// Made before the first handler of ours is installed (by watchFromNow or the
// first watch), and never closed: a handler on another thread may have taken
// the request and not yet written when the watch ends, and a closed end's
// number could by then be a file opened since. Each watch that begins
// without watchFromNow empties it.
int signalPipe[2] = {-1, -1};
// Atomic as endWasAsked may ask from any thread.
std::atomic<bool> watching{false};

// What each signal did when the watch began; written only while no handler
// of ours is installed, read by the handler, which stays after a request.
std::array<struct sigaction, kExitSignals.size()> inherited{};
std::array<bool, kExitSignals.size()> watched{};

// The request taken so far: the monotonic time of its first signal in
// microseconds, shifted above that signal's number; 0 while none came. One
// word, because a signal sent to the process may run the handler in any of
// its threads, two of them at once.
std::atomic<std::uint64_t> request{0};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the handler may only use lock-free atomics");
constexpr int kSignalBits = 8;

std::uint64_t monotonicMicroseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint64_t(now.tv_sec) * 1000000U + std::uint64_t(now.tv_nsec) / 1000U;
}

bool isIgnored(const struct sigaction &action)
{
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

void restoreInherited()
{
    for (std::size_t i = 0; i < kExitSignals.size(); ++i) {
        if (watched[i])
            ::sigaction(kExitSignals[i], &inherited[i], nullptr);
        watched[i] = false;
    }
}

// Runs in the handler: the signal stays blocked until the handler returns,
// and then meets the program's own action for it.
void endAtOnce(int signal)
{
    for (std::size_t i = 0; i < kExitSignals.size(); ++i)
        if (kExitSignals[i] == signal)
            ::sigaction(signal, &inherited[i], nullptr);
    ::raise(signal);
}

constexpr std::uint64_t kSignalMask = (std::uint64_t(1) << kSignalBits) - 1;

std::uint64_t microsecondsOf(std::chrono::milliseconds span)
{
    return std::uint64_t(std::chrono::microseconds(span).count());
}

// Makes signal the request's where it is lower-numbered than the request's
// signal so far; seen is the request as last read.
void lowerRequestTo(std::uint64_t seen, int signal)
{
    while ((seen & kSignalMask) > std::uint64_t(signal) &&
           !request.compare_exchange_weak(seen, (seen & ~kSignalMask) | std::uint64_t(signal))) {
    }
}

extern "C" void takeSignal(int signal)
{
    const int savedErrno = errno;
    const std::uint64_t now = monotonicMicroseconds();
    std::uint64_t first = 0;
    if (request.compare_exchange_strong(first, now << kSignalBits | std::uint64_t(signal))) {
        const auto number = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    } else {
        // Another thread may have read its clock a little later than this
        // one and still taken the request first: that is together too. The
        // signals pending together are taken lowest-numbered first, but each
        // on a thread of its own, which may record it after the others: so
        // the lowest-numbered one taken in the first instant is the request's.
        const std::uint64_t start = first >> kSignalBits;
        const std::uint64_t since = now > start ? now - start : 0;
        if (since > microsecondsOf(ExitSignals::together))
            endAtOnce(signal);
        else if (since <= microsecondsOf(ExitSignals::sameInstant))
            lowerRequestTo(first, signal);
    }
    errno = savedErrno;
}

// How long the first instant of the request taken lasts from now.
std::chrono::milliseconds restOfTheFirstInstant()
{
    const std::uint64_t start = request.load() >> kSignalBits;
    const std::uint64_t end = start + microsecondsOf(ExitSignals::sameInstant);
    const std::uint64_t now = monotonicMicroseconds();
    return std::chrono::milliseconds(now < end ? (end - now + 999) / 1000 : 0);
}

QString lastError(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

void emptyPipe()
{
    std::array<unsigned char, 16> bytes{};
    while (::read(signalPipe[0], bytes.data(), bytes.size()) > 0) {
    }
}

// Makes the pipe, then puts the handler in place for each signal that was
// not ignored at the start. Why something failed, empty when nothing did;
// without the pipe no handler is put in place.
QString takeSignalsFromNow()
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return lastError("pipe2");
    QString failure;
    struct sigaction action {};
    action.sa_handler = takeSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : kExitSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kExitSignals.size(); ++i) {
        struct sigaction current {};
        if (::sigaction(kExitSignals[i], nullptr, &current) != 0) {
            failure = lastError("sigaction");
            continue;
        }
        // An earlier watch that ended after a request left its handler,
        // which stands for what the program was started with.
        if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != takeSignal)
            inherited[i] = current;
        // Whoever started the program chose that it outlives this signal.
        if (isIgnored(inherited[i]))
            continue;
        if (::sigaction(kExitSignals[i], &action, nullptr) == 0)
            watched[i] = true;
        else
            failure = lastError("sigaction");
    }
    return failure;
}

// Set by watchFromNow until the first watch takes its handler over, with
// what failed then.
std::atomic<bool> takenBeforeAnyWatch{false};
QString failureBeforeAnyWatch;

} // namespace

void ExitSignals::watchFromNow()
{
    if (watching || takenBeforeAnyWatch)
        return;
    request.store(0);
    failureBeforeAnyWatch = takeSignalsFromNow();
    takenBeforeAnyWatch = true;
}

int ExitSignals::requested()
{
    if (!watching && !takenBeforeAnyWatch)
        return 0;
    return int(request.load() & kSignalMask);
}

// What a watch that has ended took is no request for the work of whatever
// runs after it in the same process (a test's next case).
bool platform::endWasAsked()
{
    return ExitSignals::requested() != 0;
}

ExitSignals::ExitSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal))
{
    Q_ASSERT_X(!watching, "ExitSignals", "one watch at a time");
    if (takenBeforeAnyWatch) {
        // A request taken since then waits in the pipe for this watch's loop.
        takenBeforeAnyWatch = false;
        failure_ = std::exchange(failureBeforeAnyWatch, QString());
    } else {
        // A request that an earlier watch took but its loop never read.
        if (signalPipe[0] >= 0)
            emptyPipe();
        request.store(0);
        failure_ = takeSignalsFromNow();
    }
    if (signalPipe[0] < 0)
        return;
    watching = true;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ExitSignals::readSignals);
}

ExitSignals::~ExitSignals()
{
    // The rest of a signalled exit runs after the watch: a signal sent with
    // the first one (a service manager's SIGHUP after its SIGTERM) may still
    // be on its way and must not end it as a second request. So the handler
    // stays once a request was taken; past the request's time it gives each
    // signal the action the program was started with, as putting that back
    // would.
    const bool requestTaken = request.load() != 0;
    if (!requestTaken)
        restoreInherited();
    delete notifier_;
    watching = false;
}

// Only one byte per watch reaches the pipe, and the notifier is off after it.
// The request is carried out once its first instant is over, when no signal
// can change it any more.
void ExitSignals::readSignals()
{
    unsigned char number = 0;
    if (::read(signalPipe[0], &number, 1) != 1)
        return;
    notifier_->setEnabled(false);
    QTimer::singleShot(restOfTheFirstInstant(), this, [this] {
        received_ = requested();
        onSignal_(received_);
    });
}

} // namespace orv
