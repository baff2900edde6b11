/*
 * Wraps the image-based pixel loader so that the progress picture box is redrawn as each column
 * finishes.
 */
#include "designer/ui/PixelLoadOnScreen.h"

#include "designer/PixelLoadProgress.h"
#include "platform/ui/PictureBox.h"

namespace orv {

PixelArray LoadPixelArray(PictureBox &picture, PictureBox &progress, int showText, const QString &panelName)
{
    const QImage &image = picture.image();
    PixelLoadProgress bar(progress.canvas(), image.width(), showText == 1, panelName);
    return LoadPixelArray(image, [&](int column) {
        // Repaints at once, so the bar moves even while the load blocks the event loop.
        bar.columnDone(column);
        progress.repaint();
    });
}

} // namespace orv
