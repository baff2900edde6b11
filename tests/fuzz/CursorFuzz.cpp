/*
 * Reads raw bytes as a cursor or icon. Any frame returned must be at most 256 by 256, with its hot
 * spot inside the image.
 */
#include "FuzzSupport.h"
#include "platform/AniCursor.h"

// Static cursors and icons (.cur, .ico).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto frame = orv::readCursorImage(orv::fuzz::bytes(data, size));
    if (frame)
        orv::fuzz::require(frame->image.width() <= 256 && frame->image.height() <= 256 &&
                               frame->image.rect().contains(frame->hotSpot),
                           "cursor too large or hot spot outside");
    return 0;
}
