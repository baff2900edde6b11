#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace orv {

// A long job that runs the event loop itself, to keep the windows drawn and
// its progress shown, takes what a person types or clicks meanwhile at once:
// Escape in the job's window asks the job to stop, and every other key,
// click, wheel turn, drop and close box, in any window of the program, is
// dropped. Input held back for later would act on the windows once the job
// is over (an Escape pressed during an export closing its window after it),
// and input taken would run a handler of ours inside the job.
class InputDuringJob {
  public:
    InputDuringJob(QWidget *window, std::function<void()> stop);
    // Serves the events once more: the input that came in since is dropped too.
    ~InputDuringJob();
    InputDuringJob(const InputDuringJob &) = delete;
    InputDuringJob &operator=(const InputDuringJob &) = delete;

    // Runs the events that are due: drawing, timers and the input. A signal's
    // notice waits for the end of the job, which the job asks for itself.
    void serveEvents();

  private:
    std::unique_ptr<QObject> filter_;
};

} // namespace orv
