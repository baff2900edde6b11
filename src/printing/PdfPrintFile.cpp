#include "printing/PdfPrintFile.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"

namespace orv {

PdfPrintFile::~PdfPrintFile()
{
    if (running_)
        platform::printer().endFileRun();
}

bool PdfPrintFile::choose()
{
    Printer &printer = platform::printer();
    if (!printer.onlyFileOutput())
        return true;
    FileDialogRequest request;
    request.title = kPdfFilePrinterName;
    request.filter = QStringLiteral("PDF file (*.pdf)|*.pdf|");
    request.initialDir = proposedPdfFolder();
    request.fileName = proposedName_;
    request.defaultExt = QStringLiteral("pdf");
    const std::optional<SaveFileChoice> chosen = platform::dialogs().saveFile(request);
    if (!chosen)
        return false;
    if (jobs_ == Jobs::One) {
        printer.printNextJobToFile(chosen->path);
        return true;
    }
    printer.beginFileRun(chosen->path);
    running_ = true;
    return true;
}

} // namespace orv
