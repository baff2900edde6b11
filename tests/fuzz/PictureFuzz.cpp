#include "FuzzSupport.h"
#include "platform/Images.h"

// Any picture file, told apart by its content as LoadPicture does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const PictureResult read = loadPicture(fuzz::bytes(data, size));
    if (read.ok())
        fuzz::require(!read.image.isNull() && qint64(read.image.width()) * read.image.height() <= kMaxPicturePixels,
                      "picture empty or over the limit");
    return 0;
}
