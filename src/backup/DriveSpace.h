#pragma once

#include <QtGlobal>

namespace orv {

// Whether space for required bytes is short: as much as is free counts as
// short, so that a backup never fills a disk to the last byte.
inline bool spaceIsShort(qint64 required, qint64 free)
{
    return required >= free;
}

} // namespace orv
