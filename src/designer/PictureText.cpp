/*
 * Keeps a text label's place in twips and derives its pixel, outline and stamp point from it, with
 * 15 twips to a pixel. move steps the place by whole twips and can first wrap a label that has
 * left the picture back to the far side.
 */
#include "designer/PictureText.h"

namespace orv {
namespace {

constexpr int kPictureTextTwipsPerPixel = 15;

int floorPixels(int twips)
{
    // C++ division truncates toward zero, so negatives are rounded down by hand: -1 twip gives
    // pixel -1, -15 gives -1, -16 gives -2.
    return twips >= 0 ? twips / kPictureTextTwipsPerPixel
                      : -((-twips + kPictureTextTwipsPerPixel - 1) / kPictureTextTwipsPerPixel);
}

} // namespace

PictureTextSide pictureTextSideOf(int panelLeftTwips)
{
    // Only the two exact Left values count as open; any other value, including 16000, is Closed.
    if (panelLeftTwips == kPictureTextLeftLeft)
        return PictureTextSide::Left;
    if (panelLeftTwips == kPictureTextRightLeft)
        return PictureTextSide::Right;
    return PictureTextSide::Closed;
}

QPoint PictureTextLabel::pixel() const
{
    return {floorPixels(twips.x()), floorPixels(twips.y())};
}

QRect PictureTextLabel::outline() const
{
    // The outline stands 2 pixels outside the label on every side.
    return QRect(pixel() - QPoint(2, 2), pixels + QSize(4, 4));
}

void PictureTextLabel::move(TextMove direction, int amountTwips, QSize pictureSize, bool wrap)
{
    // The label and picture sizes are turned into twips so they compare with the place.
    const int width = pixels.width() * kPictureTextTwipsPerPixel;
    const int height = pixels.height() * kPictureTextTwipsPerPixel;
    const int right = pictureSize.width() * kPictureTextTwipsPerPixel;
    const int bottom = pictureSize.height() * kPictureTextTwipsPerPixel;
    int &x = twips.rx();
    int &y = twips.ry();
    switch (direction) {
    case TextMove::Left:
        // Wrap happens once the right edge is at or past 0: a 10-pixel label at x = -150 jumps to
        // the picture's right edge, then steps left.
        if (wrap && 0 >= x + width)
            x = right;
        x -= amountTwips;
        break;
    case TextMove::Right:
        if (wrap && x >= right)
            x = -width;
        x += amountTwips;
        break;
    case TextMove::Up:
        if (wrap && 0 >= y + height)
            y = bottom;
        y -= amountTwips;
        break;
    case TextMove::Down:
        if (wrap && y >= bottom)
            y = -height;
        y += amountTwips;
        break;
    case TextMove::Set:
        break;
    }
}

} // namespace orv
