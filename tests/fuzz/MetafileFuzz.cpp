#include "FuzzSupport.h"
#include "platform/Images.h"
#include "platform/Metafiles.h"

// Metafiles (WMF, EMF), turned into pictures through their converters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const QByteArray bytes = fuzz::bytes(data, size);
    // The bridges check what they are handed whatever the caller sniffed: a
    // start like an EMF header's goes to the EMF converter even when it is
    // too short to be sniffed as one.
    const PictureFormat format =
        bytes.startsWith(QByteArrayView("\1\0\0\0", 4)) ? PictureFormat::Emf : sniffPictureFormat(bytes);
    if (format != PictureFormat::Wmf && format != PictureFormat::Emf)
        return 0;
    const PictureResult read = renderMetafile(format, bytes);
    // Only a module that was not found gives this: nothing would reach the converters.
    fuzz::require(read.error != PictureError::Unreadable, "the metafile module was not loaded");
    if (read.ok())
        fuzz::require(!read.image.isNull() && qint64(read.image.width()) * read.image.height() <= kMaxPicturePixels,
                      "picture empty or over the limit");
    return 0;
}
