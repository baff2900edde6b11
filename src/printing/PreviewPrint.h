#pragma once

namespace orv {

class PrintCommandHost;

// The print preview prints the view it shows without a dialog or progress;
// of the print codes only the one for the copies counts. Abort in the error
// box ends the document, so what was drawn still prints.
void PrintTopPanel(PrintCommandHost &host);
void PrintBottomPanel(PrintCommandHost &host);
// The grid test sheet, after the user agrees.
void PrintGridLayout();

} // namespace orv
