#pragma once

#include <QFontMetrics>
#include <QString>

namespace orv {

// Ellipsis styles a caller of FitTextToControl passes, with the values the
// older drawing flags had.
enum TextFitFlag : long {
    DT_PATH_ELLIPSIS = 0x4000,
    DT_END_ELLIPSIS = 0x8000,
};

// Shortens text to width pixels in the font of metrics. The end style cuts
// the end; the path style keeps the last part of a path ("/" or "\") and
// takes the ellipsis from the middle. Text that fits, and any other flags,
// leave it unchanged.
QString fitText(const QFontMetrics &metrics, const QString &text, int width, long flags);

// Lets the event loop run between the items of a long loop so that a Cancel
// button and the window stay alive; steps whose counter is a multiple of n
// (n is never 0) do not yield.
void YieldToInput(long counter, long n);

} // namespace orv
