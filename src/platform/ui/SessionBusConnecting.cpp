/*
 * The constructor starts sessionBus() on its own thread, and the destructor waits for that attempt
 * to end.
 */
#include "platform/ui/SessionBusConnecting.h"

#include <QDBusConnection>

namespace orv {

SessionBusConnecting::SessionBusConnecting()
    : connecting_(std::async(std::launch::async, [] { QDBusConnection::sessionBus(); }))
{
}

SessionBusConnecting::~SessionBusConnecting()
{
    connecting_.wait();
}

} // namespace orv
