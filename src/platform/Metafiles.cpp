#include "platform/Metafiles.h"

#include "platform/LoadedLibrary.h"
#include "platform/MetafileHeaders.h"

namespace orv {

MetafileModule::MetafileModule(QString moduleFile) : moduleFile_(std::move(moduleFile)) {}

PictureResult MetafileModule::render(PictureFormat format, const QByteArray &data)
{
    if (format != PictureFormat::Emf && format != PictureFormat::Wmf)
        return PictureResult::failure(PictureError::NotAPicture, QStringLiteral("not a metafile"));
    // The converters trust the header's sizes: a header reaching past the
    // data never gets to them.
    if (format == PictureFormat::Emf && !emfHeaderFits(data, data.size()))
        return PictureResult::failure(PictureError::Corrupt, QStringLiteral("the EMF header reaches past the file"));
    if (format == PictureFormat::Wmf && !wmfHeaderFits(data, data.size()))
        return PictureResult::failure(PictureError::Corrupt, QStringLiteral("the WMF header asks for more than the file holds"));
    // Tried once: a module that could not be had is reported once, not at
    // every picture.
    if (!loadTried_) {
        loadTried_ = true;
        draw_ = moduleEntry<MetafileConverterEntry>(moduleFile_, kMetafileConverterEntry, failure_);
    }
    if (!draw_)
        return PictureResult::failure(PictureError::Unreadable,
                                      QStringLiteral("the metafile module could not be loaded: ") + failure_);
    QImage picture;
    QString why;
    if (!draw_(format == PictureFormat::Emf, data, picture, why))
        return PictureResult::failure(PictureError::Corrupt, why);
    return PictureResult::success(picture);
}

PictureResult renderMetafile(PictureFormat format, const QByteArray &data)
{
    static MetafileModule program(programModule(QStringLiteral("orvanta_metafiles")));
    return program.render(format, data);
}

} // namespace orv
