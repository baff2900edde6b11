#include "designer/PboardLook.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"

#include <QString>

namespace orv {
namespace {

int pboardNumber(const char *key, int fallback)
{
    const QString text =
        platform::settings().get(QStringLiteral("Pboard"), QLatin1String(key), QString::number(fallback));
    return int(vb::Val(text));
}

BgrColor pboardColour(const char *key, int fallback)
{
    const std::optional<BgrColor> colour = qbColor(pboardNumber(key, fallback));
    return colour ? *colour : *qbColor(fallback);
}

} // namespace

PboardLook readPboardLook()
{
    PboardLook look;
    look.first.drawMode = pboardNumber("Zpbr1", 13);
    look.second.drawMode = pboardNumber("Zpbr2", 13);
    look.first.borderColor = pboardColour("Zpbr3", 10);
    look.second.borderColor = pboardColour("Zpbr4", 12);
    look.marker.borderColor = pboardColour("Zpbr5", 0);
    look.marker.drawMode = pboardNumber("Zpbr6", 13);
    const int secondStyle = pboardNumber("Zpbr7", 6);
    const int firstStyle = pboardNumber("Zpbr8", 3);
    look.second.borderStyle = secondStyle;
    look.first.borderStyle = firstStyle;
    look.marker.borderStyle = pboardNumber("Zpbr9", 3);
    look.markerOpaque = pboardNumber("Zpbr10", 0) == 1;
    look.markerBackColor = pboardColour("Zpbr11", 3);
    if (pboardNumber("Zpbr12", 0) == 0) {
        look.first.borderStyle = secondStyle;
        look.second.borderStyle = firstStyle;
    }
    return look;
}

} // namespace orv
