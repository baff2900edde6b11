#pragma once

#include "platform/ExitSignals.h"

#include <csignal>
#include <memory>

namespace orv::test {

// A SIGTERM under the watch the program's start sets up, as a desktop that
// ends its session sends it. The request it leaves is taken back at the end,
// by a watch of its own that sees none, so that no later test is ended.
class EndFromOutside {
  public:
    EndFromOutside() : watch_(std::make_unique<ExitSignals>([this](int signal) { carriedOut = signal; })) {}
    ~EndFromOutside()
    {
        watch_.reset();
        const ExitSignals next([](int) {});
    }
    EndFromOutside(const EndFromOutside &) = delete;
    EndFromOutside &operator=(const EndFromOutside &) = delete;

    void ask() { ::raise(SIGTERM); }

    int carriedOut = 0; // the signal the event loop handed to the exit

  private:
    std::unique_ptr<ExitSignals> watch_;
};

} // namespace orv::test
