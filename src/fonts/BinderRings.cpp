/*
 * Draws the binder rings from one shared setup as circles, on a printer page in black or on a
 * cleared preview in a given colour.
 */
#include "fonts/BinderRings.h"

#include "platform/Canvas.h"
#include "platform/Printer.h"

namespace orv {

RingSetup &ringSetup()
{
    static RingSetup setup;
    return setup;
}

void DrawRings(Canvas &target, const RingSetup &rings, BgrColor color)
{
    // A count outside the allowed range draws no ring.
    if (rings.count < RingSetup::kMinRings || rings.count > RingSetup::kMaxRings)
        return;
    for (int k = 0; k < rings.count; ++k)
        target.circle(QPointF(rings.x, rings.y[k]), kRingRadiusTwips, color);
}

void DrawPrinterRings(Printer &printer)
{
    const BgrColor black(0);
    printer.canvas().setForeColor(black);
    DrawRings(printer.canvas(), ringSetup(), black);
}

void DrawPreviewRings(Canvas &picScPort, BgrColor color)
{
    picScPort.cls();
    DrawRings(picScPort, ringSetup(), color);
}

} // namespace orv
