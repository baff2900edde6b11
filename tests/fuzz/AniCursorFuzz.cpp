#include "FuzzSupport.h"
#include "platform/AniCursor.h"

// Animated cursors (.ani): every step names a frame and lasts at least a jiffy.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto cursor = orv::readAniCursor(orv::fuzz::bytes(data, size));
    if (!cursor)
        return 0;
    orv::fuzz::require(!cursor->frames.isEmpty() && cursor->steps.size() == cursor->jiffies.size(),
                       "steps and display times differ");
    for (qsizetype i = 0; i < cursor->steps.size(); ++i)
        orv::fuzz::require(cursor->steps[i] >= 0 && cursor->steps[i] < cursor->frames.size() && cursor->jiffies[i] >= 1,
                           "step names no frame or lasts no time");
    return 0;
}
