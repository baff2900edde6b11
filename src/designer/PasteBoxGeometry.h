#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

// Where a paste box stands and what the mouse and the keys do to it, in the
// pixels of the picture that holds it. No window: the designer's pictures and
// the zoom window's magnified copies place their boxes by the same rules.

namespace orv {

// The rectangle between a selection's start and end corners, both included.
// Corners in one row or one column give a rectangle one pixel high or wide.
QRect selectionRect(QPointF start, QPointF end);

// A floating box is centred on its picture.
QPoint centredBoxPlace(QSize box, QSize picture);

// The outline stands one pixel outside the box all round.
QRect outlineAround(const QRect &box);

// The centre marker inside a box of the given size, in the box's pixels.
QRect centreMarkerIn(QSize box);

// Where a press on the box leads: the outer ring (a quarter of the box each
// way, the handles' side) moves nothing; the middle half drags the box. The
// exact quarter lines belong to the middle, as the ring is tested strictly.
enum class PasteBoxZone { Ring, Move };
PasteBoxZone pasteBoxZone(QPointF at, QSizeF box);

// The arrow keys of a box: with Shift they size it by 5 pixels (it never
// shrinks below 12 pixels, as a box of 7 might be lost), with Ctrl+Alt they
// move it by 5. Shift and key are the runtime's codes (1 Shift, 2 Ctrl,
// 4 Alt; 37 left, 38 up, 39 right, 40 down). Nothing for any other key.
std::optional<QRect> pasteBoxAfterKey(const QRect &box, int shift, int key);

// Alt+Left and Alt+Right hand the focus between two floating boxes: the
// bottom picture is the left one on the window.
enum class PasteBoxFocus { Bottom, Top };
std::optional<PasteBoxFocus> pasteBoxFocusKey(int shift, int key);

// Which picture Cut, Copy and Paste act on: with a box floating on just one
// picture the other one, so the floating box is never taken for a selection
// and lost; else the picture worked on last (lastPanel -1 top, 0 bottom).
bool pasteCommandOnTop(bool topFloats, bool bottomFloats, int lastPanel);

} // namespace orv
