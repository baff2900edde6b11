/*
 * Loads a numbered bitmap resource, recolours its grey to the scheme's button colours and wraps it
 * as an icon; a missing picture gives an empty icon.
 */
#include "common/ui/ButtonFacePicture.h"

#include "common/FileHelpers.h"
#include "common/SystemColors.h"
#include "platform/ResourcePicture.h"

#include <QImage>
#include <QPixmap>

namespace orv {

QIcon buttonFacePicture(int bitmapId)
{
    useProgramResources();
    QImage image = resourcePicture(resourcePath(QStringLiteral("BITMAP"), bitmapId));
    if (image.isNull())
        return {};
    // The image is brought to one fixed 32-bit format before recolorImage edits it in place.
    image = image.convertToFormat(QImage::Format_RGB32);
    recolorImage(image, image.height() - 1, image.width() - 1, RecolorToFace, BtnFaceColor, BtnShadowColor);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace orv
