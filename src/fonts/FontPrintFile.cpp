/*
 * Sends a font print to a PDF file when the printer can only write files. choose asks for the path
 * and begins the file run. The destructor ends that run only if choose began one.
 */
#include "fonts/FontPrintFile.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"

namespace orv {

FontPrintFile::~FontPrintFile()
{
    if (running_)
        platform::printer().endFileRun();
}

bool FontPrintFile::choose()
{
    Printer &printer = platform::printer();
    // A printer that is not file-only needs no dialog, so the print simply goes ahead.
    if (!printer.onlyFileOutput())
        return true;
    FileDialogRequest request;
    request.title = kPdfFilePrinterName;
    request.filter = QStringLiteral("PDF file (*.pdf)|*.pdf|");
    request.initialDir = proposedPdfFolder();
    request.fileName = QStringLiteral("Orvanta fonts.pdf");
    request.defaultExt = QStringLiteral("pdf");
    const std::optional<SaveFileChoice> chosen = platform::dialogs().saveFile(request);
    // Cancelling the dialog begins no run and leaves running_ false.
    if (!chosen)
        return false;
    printer.beginFileRun(chosen->path);
    running_ = true;
    return true;
}

} // namespace orv
