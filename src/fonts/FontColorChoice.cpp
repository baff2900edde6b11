/*
 * Maps the viewer's two colours to their swatch indexes and decides which colour a swatch press
 * sets. The toggle setting and the mouse button make that choice. It also gives the caption the
 * window shows while it works on each colour.
 */
#include "fonts/FontColorChoice.h"

namespace orv {

int swatchOf(FontListColor color)
{
    return color == FontListColor::Font ? kFontColorSwatch : kBackColorSwatch;
}

std::optional<FontListColor> swatchPressTarget(bool mouseToggle, Qt::MouseButton button, FontListColor chosen)
{
    if (!mouseToggle)
        return chosen;
    if (button == Qt::LeftButton)
        return FontListColor::Font;
    if (button == Qt::RightButton)
        return FontListColor::Back;
    return std::nullopt;
}

QString fontColorWindowCaption(FontListColor color)
{
    return color == FontListColor::Font ? QStringLiteral("Font Color for Printing.")
                                        : QStringLiteral("BackGround Color for viewing only.");
}

} // namespace orv
