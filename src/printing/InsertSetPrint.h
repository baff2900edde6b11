#pragma once

#include "platform/Colors.h"

class QString;

namespace orv {

class Canvas;
struct PrintDesign;

// What the print commands need of the window they run in.
class PrintCommandHost {
  public:
    virtual ~PrintCommandHost() = default;
    // A copy of the design as it is now.
    virtual PrintDesign printDesign() = 0;
    // The status box under the panels: "Please StandBy", then the progress.
    virtual Canvas &statusBox() = 0;
    virtual BgrColor windowBackColor() = 0;
};

// A design without title text is not printed with its end labels: true
// after telling so in a box of that title.
bool refusedForEmptyTitle(const PrintDesign &design, const QString &boxTitle);

// Without a printer or a PDF file chosen for the next job there is nothing to
// print on: true after telling the user how to print into a file.
bool refusedForMissingPrinter();

// Printing > Print: the top and the bottom panel on one landscape page.
void PrintAllPictures(PrintCommandHost &host);
// Printing > Print Bottom and Print Top: one panel alone.
void PrintBottomPicture(PrintCommandHost &host);
void PrintTopPicture(PrintCommandHost &host);
// The shared page without a dialog, a sound or progress (the "/p" command
// line and the preview's Print). Abort drops the job. True when the printer
// took the job; false when nothing went out (refused, ignored or aborted).
bool asPrtunld(PrintCommandHost &host);
// Printing > Printer Setup.
void mnuPrinterSU_Click();

} // namespace orv
