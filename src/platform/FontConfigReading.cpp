#include "platform/FontConfigReading.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace orv {
namespace {

// A reading still going on when the program ends is waited for by the
// future's destructor, never cut off.
std::future<void> &fontConfigReading()
{
    static std::future<void> reading;
    return reading;
}

} // namespace

void startReadingFontConfig()
{
    if (!fontConfigReading().valid())
        fontConfigReading() = std::async(std::launch::async, [] { FcInit(); });
}

void waitForFontConfig()
{
    if (fontConfigReading().valid())
        fontConfigReading().wait();
}

} // namespace orv
