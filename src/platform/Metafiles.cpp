#include "platform/Metafiles.h"

#include "platform/LoadedLibrary.h"
#include "platform/MetafileConverter.h"
#include "platform/MetafileHeaders.h"

namespace orv {
namespace {

struct Converter {
    MetafileConverterEntry draw = nullptr; // null when the module could not be loaded
    QString failure;
};

// The program's metafile module, loaded on the first metafile.
const Converter &converter()
{
    static const Converter loaded = [] {
        Converter c;
        c.draw = moduleEntry<MetafileConverterEntry>(programModule(QStringLiteral("orvanta_metafiles")),
                                                     kMetafileConverterEntry, c.failure);
        return c;
    }();
    return loaded;
}

} // namespace

PictureResult renderMetafile(PictureFormat format, const QByteArray &data)
{
    if (format != PictureFormat::Emf && format != PictureFormat::Wmf)
        return PictureResult::failure(PictureError::NotAPicture, QStringLiteral("not a metafile"));
    // The converters trust the header's sizes: a header reaching past the
    // data never gets to them.
    if (format == PictureFormat::Emf && !emfHeaderFits(data, data.size()))
        return PictureResult::failure(PictureError::Corrupt, QStringLiteral("the EMF header reaches past the file"));
    if (format == PictureFormat::Wmf && !wmfHeaderFits(data, data.size()))
        return PictureResult::failure(PictureError::Corrupt, QStringLiteral("the WMF header asks for more than the file holds"));
    const Converter &module = converter();
    if (!module.draw)
        return PictureResult::failure(PictureError::Unreadable,
                                      QStringLiteral("the metafile module could not be loaded: ") + module.failure);
    QImage picture;
    QString why;
    if (!module.draw(format == PictureFormat::Emf, data, picture, why))
        return PictureResult::failure(PictureError::Corrupt, why);
    return PictureResult::success(picture);
}

} // namespace orv
