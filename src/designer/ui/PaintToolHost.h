#pragma once

#include <QPointF>

namespace orv {

// What painting on a picture asks of the tool palette that owns the tool
// choice: the return to a drawing tool after a colour pick, and the popup
// palette that opens at the pointer and is put away again.
class PaintToolHost {
  public:
    virtual ~PaintToolHost() = default;

    // The return after a pick with the extractor: the tool of that button, quietly.
    virtual void ActivatePaintTool(int toolIndex) = 0;
    // Puts the popup palette away.
    virtual void M_Toolbar() = 0;
    // Opens the popup palette inside the top or bottom picture at the pointer (pixels).
    virtual void openToolPalette(bool topPicture, QPointF at) = 0;
};

} // namespace orv
