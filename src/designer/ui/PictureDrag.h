#pragma once

#include "designer/PictureDropSource.h"

class QMimeData;
class QWidget;

namespace orv {

// The data a dragged picture source carries; the caller owns it until a QDrag takes it.
QMimeData *pictureDragData(const PictureDropSource &source);
// The source of a drag: a picture source, or a control dragged as the colour
// bar's marker is; nothing for data from anywhere else.
std::optional<PictureDropSource> droppedPictureSource(const QMimeData &data);

// Runs the drag of a picture source from a control (blocks until dropped or given up).
void startPictureDrag(QWidget &from, const PictureDropSource &source);

} // namespace orv
