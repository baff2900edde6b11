#pragma once

class QWidget;

namespace orv {

// The eraser and paint-brush cursors of the zoom window's two magnified
// pictures, chosen by the cursor resource numbers of the settings ERCur and
// PBCur. They belong to the two pictures alone: the program's pointer and a
// busy cursor that stands are not touched. The cursor does not grow with the
// brush size, so none is taken.
void SetEraserCursor(QWidget *zoomedTop, QWidget *zoomedBottom);
void SetBucketCursor(QWidget *zoomedTop, QWidget *zoomedBottom);

} // namespace orv
