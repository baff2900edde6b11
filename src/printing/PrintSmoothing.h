#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <functional>

namespace orv {

class Canvas;
struct PrintDesign;

// Softens a picture for print: every channel of every inner pixel becomes
// the mean of the six pixels of its row and the row above, from x - 1 to
// x + 1, rounded half to even; the outer rows and columns stay. columnDone
// is told each column x (1..width - 2) once it is finished.
QImage SmoothPicture(const QImage &picture, const std::function<void(int column)> &columnDone = {});

// Whether Render printing is on.
bool renderPrintingOn();

// The smoothing around a print job. Before it (0 both panels, 1 the bottom
// panel, 2 the top panel), with Render printing on, the job's copy of the
// design gets smoothed pictures, with progress shown in progressBox, which
// is left cleared in windowBackColor. After it (3, 4, 5) there is nothing
// to put back: the design itself was never changed. Every call first lets
// the message loop run once.
void RenderPicturesForPrint(int mode, PrintDesign &design, Canvas &progressBox, BgrColor windowBackColor);

} // namespace orv
