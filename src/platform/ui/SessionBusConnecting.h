#pragma once

#include <future>

namespace orv {

// Connects to the desktop's session bus on a thread of its own while the
// main window is built. The accessibility bridge asks for that connection
// when the first label gets its text and would wait for it there; without a
// bus, finding none takes a search for a program that could start one, in a
// process of its own. Made right after the application object, ended before
// it: the connection attempt is waited for, never cut off.
class SessionBusConnecting {
  public:
    SessionBusConnecting();
    ~SessionBusConnecting();
    SessionBusConnecting(const SessionBusConnecting &) = delete;
    SessionBusConnecting &operator=(const SessionBusConnecting &) = delete;

  private:
    std::future<void> connecting_;
};

} // namespace orv
