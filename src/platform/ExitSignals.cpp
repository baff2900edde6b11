#include "platform/ExitSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr std::array kExitSignals{SIGTERM, SIGINT, SIGHUP};

// Set before the handlers are installed and cleared after they are gone: the
// handler reads it, and a handler may read nothing else safely.
int signalPipe[2] = {-1, -1};

extern "C" void writeSignalNumber(int signal)
{
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

void setDefaultActions()
{
    for (const int signal : kExitSignals)
        std::signal(signal, SIG_DFL);
}

QString lastError(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

ExitSignals::ExitSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal))
{
    Q_ASSERT_X(signalPipe[0] < 0, "ExitSignals", "one watch at a time");
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        failure_ = lastError("pipe2");
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ExitSignals::readSignals);
    struct sigaction action {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    // The same signal twice before the event loop reads the first (a program
    // that hangs) ends the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kExitSignals)
        if (::sigaction(signal, &action, nullptr) != 0)
            failure_ = lastError("sigaction");
}

ExitSignals::~ExitSignals()
{
    setDefaultActions();
    delete notifier_;
    for (int &end : signalPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void ExitSignals::readSignals()
{
    std::array<unsigned char, 16> numbers{};
    const ssize_t count = ::read(signalPipe[0], numbers.data(), numbers.size());
    if (count <= 0 || received_ != 0)
        return;
    setDefaultActions();
    notifier_->setEnabled(false);
    // Two different signals before the loop came round: the second is the
    // second request, which ends the program at once.
    if (count > 1)
        ::raise(numbers[1]);
    received_ = numbers[0];
    onSignal_(received_);
}

} // namespace orv
