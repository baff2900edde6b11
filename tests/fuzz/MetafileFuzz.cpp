#include "FuzzSupport.h"
#include "platform/Images.h"
#include "platform/Metafiles.h"

// Metafiles (WMF, EMF), turned into pictures through their converters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const QByteArray bytes = fuzz::bytes(data, size);
    const PictureFormat format = sniffPictureFormat(bytes);
    if (format != PictureFormat::Wmf && format != PictureFormat::Emf)
        return 0;
    const PictureResult read = renderMetafile(format, bytes);
    if (read.ok())
        fuzz::require(!read.image.isNull() && qint64(read.image.width()) * read.image.height() <= kMaxPicturePixels,
                      "picture empty or over the limit");
    return 0;
}
