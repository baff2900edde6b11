#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

namespace orv {

// The signals that ask a program to end: SIGTERM (the end of a desktop
// session, systemctl, a user's kill), SIGINT (Ctrl+C) and SIGHUP (a closed
// terminal). Their handler only writes the signal's number into a pipe that
// the event loop watches, so the program ends through its ordinary exit,
// called from the loop with onSignal. From the first signal on, all three are
// back at their default action: a second one ends the program at once, also
// while that exit still runs or hangs. One watch at a time; it ends with the
// object, leaving the default actions.
class ExitSignals : public QObject {
  public:
    explicit ExitSignals(std::function<void(int signal)> onSignal);
    ~ExitSignals() override;
    ExitSignals(const ExitSignals &) = delete;
    ExitSignals &operator=(const ExitSignals &) = delete;

    // Why the signals could not be watched; empty when they are.
    const QString &failure() const { return failure_; }
    // The signal that asked the program to end, 0 while none did.
    int received() const { return received_; }

  private:
    void readSignals();

    std::function<void(int)> onSignal_;
    QSocketNotifier *notifier_ = nullptr;
    QString failure_;
    int received_ = 0;
};

} // namespace orv
