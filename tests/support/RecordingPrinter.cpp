#include "support/RecordingPrinter.h"

namespace orv::test {

PrinterDevice RecordingPrintBackEnd::standardDevice()
{
    PrinterDevice d;
    d.name = QStringLiteral("Test printer");
    d.paperSize = 9;
    d.paper = QSizeF(11906, 16838);
    d.dpi = 1440;
    return d;
}

} // namespace orv::test
