/*
 * last_ starts one interval back, so the first due() returns true at once; remaining() never goes
 * below 0.
 */
#include "common/RedrawPace.h"

#include <algorithm>

namespace orv {

bool RedrawPace::due()
{
    const qint64 now = clock_.elapsed();
    if (now - last_ < kRedrawInterval)
        return false;
    last_ = now;
    return true;
}

qint64 RedrawPace::remaining() const
{
    return std::max<qint64>(0, kRedrawInterval - (clock_.elapsed() - last_));
}

} // namespace orv
