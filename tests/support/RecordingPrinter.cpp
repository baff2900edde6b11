#include "support/RecordingPrinter.h"

#include "platform/VbRuntime.h"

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

void RecordingPrintBackEnd::render(const PrintJob &job)
{
    if (renderError != 0)
        throw vb::VbError(renderError);
    jobs.append(job);
}

} // namespace orv::test
