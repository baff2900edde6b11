#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class QSocketNotifier;

namespace orv {

// The signals that ask a program to end: SIGTERM (the end of a desktop
// session, systemctl, a user's kill), SIGINT (Ctrl+C) and SIGHUP (a closed
// terminal). Their handler writes the first signal's number into a pipe that
// the event loop watches, so the program ends through its ordinary exit,
// called from the loop with onSignal, once.
//
// Senders often send more than one signal for one end: a service manager
// sends SIGTERM and SIGHUP, a closing terminal SIGHUP from the system and
// again from the shell. So every signal within `together` of the first one is
// that same request, whether or not the loop has read the first yet. Signals
// pending together (sent to a stopped program, or at once) are taken on as
// many threads in the same instant, in no order the handler could see: so the
// request is the lowest-numbered signal taken within `sameInstant` of the
// first, and onSignal is called once that instant is over. A signal after
// `together` (the exit runs too long or the loop hangs) ends the program at
// once by the action the program had for it at the start, so its status
// still names that signal.
//
// A signal that was ignored at the start (nohup, a shell's background job)
// stays ignored, and when the object goes each signal gets back the action it
// had; after a request the handler stays for the rest of the exit, so that a
// signal sent with the first is still that request, and gives any later one
// the action it had. One watch at a time.
//
// A program takes the signals from its first step on (watchFromNow, before
// its application object, its services and its lock), long before its loop
// and its watch exist: the handler only notes the request then, and the
// first watch's loop carries it out once it runs.
class ExitSignals : public QObject {
  public:
    static constexpr std::chrono::milliseconds together{1000};
    // Long enough for every thread that took one of the signals pending
    // together to have run its handler, however busy the machine.
    static constexpr std::chrono::milliseconds sameInstant{50};

    // Puts the handler in place now, for the watch to come; what failed is
    // that watch's failure(). Nothing while a watch is on.
    static void watchFromNow();
    // The signal of the request to end, also one that no loop has read yet
    // (lower-numbered ones may still come in its first instant); 0 while none
    // came and while no handler waits for one.
    static int requested();

    explicit ExitSignals(std::function<void(int signal)> onSignal);
    ~ExitSignals() override;
    ExitSignals(const ExitSignals &) = delete;
    ExitSignals &operator=(const ExitSignals &) = delete;

    // Why the signals could not be watched; empty when they are.
    const QString &failure() const { return failure_; }
    // The signal of the request to end that onSignal got, 0 before.
    int received() const { return received_; }

  private:
    void readSignals();

    std::function<void(int)> onSignal_;
    QSocketNotifier *notifier_ = nullptr;
    QString failure_;
    int received_ = 0;
};

} // namespace orv
