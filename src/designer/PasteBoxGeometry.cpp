/*
 * Pure geometry and key handling for the paste box, with no state of its own: callers pass
 * corners, sizes or a box and get back a new rectangle, a point, a zone, a focus choice or
 * nothing. Pixel values go through vb::CLng before any comparison, so selections, placements and
 * markers are built from whole pixels. The key functions map the runtime's modifier and key codes
 * to a resize, a move or a focus hand-over, and any other combination gives nothing.
 */
#include "designer/PasteBoxGeometry.h"

#include "platform/VbRuntime.h"

#include <algorithm>

namespace orv {
namespace {

constexpr int kPasteKeyStep = 5;
constexpr int kPasteShrinkStop = 12;
constexpr int kPasteShiftKey = 1;
constexpr int kPasteAltKey = 4;
// This is Ctrl (2) plus Alt (4) exactly, so only that pair moves the box; Ctrl+Alt+Shift (7)
// matches neither branch and gives nothing.
constexpr int kPasteCtrlAltKeys = 6;
constexpr int kPasteKeyLeft = 37;
constexpr int kPasteKeyUp = 38;
constexpr int kPasteKeyRight = 39;
constexpr int kPasteKeyDown = 40;

} // namespace

QRect selectionRect(QPointF start, QPointF end)
{
    // The corners are made whole before min and max, so the comparisons work on pixels;
    // QRect(QPoint, QPoint) includes both corners, so start (3,5) and end (1,5) give left 1, right
    // 3, width 3, height 1.
    const QPoint p(vb::CLng(start.x()), vb::CLng(start.y()));
    const QPoint q(vb::CLng(end.x()), vb::CLng(end.y()));
    return QRect(QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                 QPoint(std::max(p.x(), q.x()), std::max(p.y(), q.y())));
}

QPoint centredBoxPlace(QSize box, QSize picture)
{
    // A 30 x 30 box on a 100 x 80 picture is placed at (35, 25); a box wider than its picture gets
    // a negative left, for example -10 for 120 on 100.
    return {vb::CLng((picture.width() - box.width()) / 2.0), vb::CLng((picture.height() - box.height()) / 2.0)};
}

QRect outlineAround(const QRect &box)
{
    // Grows width and height by 2 each, keeping the box centred in its outline.
    return box.adjusted(-1, -1, 1, 1);
}

QRect centreMarkerIn(QSize box)
{
    // The marker starts at 0.225 of each side and is half as big: a 40 x 40 box gives (9, 9, 20,
    // 20).
    return QRect(vb::CLng(0.225 * box.width()), vb::CLng(0.225 * box.height()), vb::CLng(0.5 * box.width()),
                 vb::CLng(0.5 * box.height()));
}

PasteBoxZone pasteBoxZone(QPointF at, QSizeF box)
{
    const double x = at.x(), y = at.y(), w = box.width(), h = box.height();
    // Outer and inner use strict tests, so a coordinate exactly on a quarter line is neither; such
    // a point never makes a ring pair and falls to Move. With w = 40, x = 10 is Move whatever y
    // is, while x = 5, y = 20 is Ring.
    const bool xOuter = x < w / 4 || x > 3 * w / 4;
    const bool xInner = x > w / 4 && x < 3 * w / 4;
    const bool yOuter = y < h / 4 || y > 3 * h / 4;
    const bool yInner = y > h / 4 && y < 3 * h / 4;
    const bool ring = (xOuter && yOuter) || (xOuter && yInner) || (xInner && yOuter);
    return ring ? PasteBoxZone::Ring : PasteBoxZone::Move;
}

std::optional<QRect> pasteBoxAfterKey(const QRect &box, int shift, int key)
{
    QRect r = box;
    if (shift == kPasteShiftKey) {
        switch (key) {
        case kPasteKeyLeft:
            // The check comes before the subtraction, so a width of 12 still shrinks to 7 and only
            // a width of 11 or less is refused.
            if (r.width() < kPasteShrinkStop)
                return std::nullopt;
            r.setWidth(r.width() - kPasteKeyStep);
            return r;
        case kPasteKeyUp:
            if (r.height() < kPasteShrinkStop)
                return std::nullopt;
            r.setHeight(r.height() - kPasteKeyStep);
            return r;
        case kPasteKeyRight:
            // setWidth keeps the left edge fixed, so growing and shrinking both happen on the
            // right; setHeight likewise keeps the top.
            r.setWidth(r.width() + kPasteKeyStep);
            return r;
        case kPasteKeyDown:
            r.setHeight(r.height() + kPasteKeyStep);
            return r;
        default:
            return std::nullopt;
        }
    }
    if (shift == kPasteCtrlAltKeys) {
        switch (key) {
        case kPasteKeyLeft:
            // translated returns a moved copy of the same size.
            return r.translated(-kPasteKeyStep, 0);
        case kPasteKeyUp:
            return r.translated(0, -kPasteKeyStep);
        case kPasteKeyRight:
            return r.translated(kPasteKeyStep, 0);
        case kPasteKeyDown:
            return r.translated(0, kPasteKeyStep);
        default:
            return std::nullopt;
        }
    }
    // Any other modifier value, including none, leaves the box as it is.
    return std::nullopt;
}

std::optional<PasteBoxFocus> pasteBoxFocusKey(int shift, int key)
{
    // Only Alt on its own counts; Alt with Shift (5) gives nothing.
    if (shift != kPasteAltKey)
        return std::nullopt;
    if (key == kPasteKeyLeft)
        return PasteBoxFocus::Bottom;
    if (key == kPasteKeyRight)
        return PasteBoxFocus::Top;
    return std::nullopt;
}

bool pasteCommandOnTop(bool topFloats, bool bottomFloats, int lastPanel)
{
    // With exactly one box floating, the answer is true (top) when the bottom one floats. With
    // none or both floating, only lastPanel -1 picks the top; any other value picks the bottom.
    if (topFloats != bottomFloats)
        return bottomFloats;
    return lastPanel == -1;
}

} // namespace orv
