#include "platform/Metafiles.h"

#include "platform/LoadedLibrary.h"
#include "platform/MetafileConverter.h"
#include "platform/MetafileHeaders.h"

namespace orv {
namespace {

// The converter of the program's metafile module, loaded on the first
// metafile; null (with why) when the module could not be loaded.
MetafileConverterEntry converter(QString &failure)
{
    static QString loadFailure;
    static const MetafileConverterEntry loaded = [] {
        LoadedLibrary module(programModule(QStringLiteral("orvanta_metafiles")));
        MetafileConverterEntry entry = nullptr;
        module.take(entry, kMetafileConverterEntry);
        loadFailure = module.failure();
        return entry;
    }();
    failure = loadFailure;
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
    QString why;
    const MetafileConverterEntry draw = converter(why);
    if (!draw)
        return PictureResult::failure(PictureError::Unreadable, QStringLiteral("the metafile module could not be loaded: ") + why);
    QImage picture;
    if (!draw(format == PictureFormat::Emf, data, picture, why))
        return PictureResult::failure(PictureError::Corrupt, why);
    return PictureResult::success(picture);
}

} // namespace orv
