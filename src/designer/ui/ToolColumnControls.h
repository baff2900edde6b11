#pragma once

class QWidget;

namespace orv {

struct DesignControls;

// The right-hand tool column: the side tool panel with the drawing and
// replacer swatches and "Custom", the paged option strip, and the popup
// tool palette parked off the window.
void createToolColumn(DesignControls &controls, QWidget *client);

// The outlines drawn over the two pictures: brush and eraser squares and the
// selection rectangles, all parked and hidden at start.
void createPictureOutlines(DesignControls &controls);

} // namespace orv
