#include "common/RedrawPace.h"

namespace orv {

bool RedrawPace::due()
{
    const qint64 now = clock_.elapsed();
    if (now - last_ < kRedrawInterval)
        return false;
    last_ = now;
    return true;
}

} // namespace orv
