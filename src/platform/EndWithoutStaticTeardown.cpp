#include "platform/EndWithoutStaticTeardown.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace orv {

void endWithoutStaticTeardown(int status)
{
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker runs from an exit handler, which _Exit skips; what
    // the libraries' globals hold is still reachable here, as it is there.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace orv
