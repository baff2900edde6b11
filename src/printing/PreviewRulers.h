#pragma once

#include <QList>
#include <QString>

namespace orv {

class Canvas;

// The preview's rulers: marks across the ruler at page twips along it, from
// a depth (long 200, medium 250, short 300) to the page edge at 375.
enum class RulerUnit { Inches, Millimetres };
enum class RulerAxis { Horizontal, Vertical };

struct RulerMark {
    double at;
    int depth;
};
struct RulerLabel {
    double at;     // along the ruler, page twips
    double across; // from the ruler's outer edge
    QString text;
};
struct RulerDrawing {
    QList<RulerMark> marks;
    QList<RulerLabel> labels;
};

inline constexpr double kRulerThickness = 375;
// The rulers run this far past the paper's edge.
inline constexpr double kRulerOverrun = 360;

// The number of whole units a ruler marks: the page length in whole inches
// (halves to even) plus one, for millimetres too.
int rulerCount(double pageTwips);
RulerDrawing rulerDrawing(RulerUnit unit, RulerAxis axis, int count);
// Draws on a ruler whose scale runs along it in page twips and across it 0..375.
void drawRuler(Canvas &ruler, RulerAxis axis, const RulerDrawing &drawing);

} // namespace orv
