#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <array>

namespace orv {

// The size list of the multiline text window: an empty entry, then the even
// sizes 6 to 72.
QStringList multilineSizeEntries();
// The entry that shows a size: its own for an even size 6 to 72, else the empty one.
int SelectSizeEntry(int size);

// The dragged rectangle with its corners in order, whichever way it was dragged.
QRectF NormaliseRectangle(double x1, double y1, double x2, double y2);
// Where the text is drawn for a rectangle dragged in twips: 2 pixels right
// of it and 3 below, of the same size.
QRectF multilineRenderRect(const QRectF &dragged);

// The red, green and blue parts of a colour as the window shows them.
std::array<int, 3> ShowRGBParts(BgrColor color);

// The window's own history of its commits: each keeps the picture as it was
// before, so Undo steps back through this window's texts only.
class MultilineCommits {
  public:
    void commit(const QImage &before) { before_.append(before); }
    bool canUndo() const { return !before_.isEmpty(); }
    // The picture before the newest commit; nothing when there is none.
    QImage undo();

  private:
    QList<QImage> before_;
};

} // namespace orv
