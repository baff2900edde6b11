#include "FuzzSupport.h"
#include "platform/BmpCodec.h"

// Bitmaps of every depth and run-length encoding; a picture that reads must
// come back the same through the program's own writer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const PictureResult read = decodeBmp(fuzz::bytes(data, size));
    if (!read.ok())
        return 0;
    fuzz::require(qint64(read.image.width()) * read.image.height() <= kMaxPicturePixels, "picture over the limit");
    const PictureResult again = decodeBmp(encodeBmp24(read.image));
    fuzz::require(again.ok() && again.image == read.image, "bitmap round trip changed the picture");
    return 0;
}
