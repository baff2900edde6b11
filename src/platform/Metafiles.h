#pragma once

#include "platform/Images.h"
#include "platform/MetafileConverter.h"

namespace orv {

// Reads Windows metafiles through a metafile module (see MetafileConverter.h),
// loaded on the first metafile whose header is sound. A damaged file fails as
// a picture that cannot be read; so does every metafile when the module could
// not be had.
class MetafileModule {
  public:
    explicit MetafileModule(QString moduleFile);

    PictureResult render(PictureFormat format, const QByteArray &data);

  private:
    QString moduleFile_;
    bool loadTried_ = false;
    MetafileConverterEntry draw_ = nullptr; // null when the module could not be loaded
    QString failure_;
};

// Reads a metafile through the program's own metafile module
// (programModule("orvanta_metafiles")).
PictureResult renderMetafile(PictureFormat format, const QByteArray &data);

} // namespace orv
