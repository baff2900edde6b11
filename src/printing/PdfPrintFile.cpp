#include "printing/PdfPrintFile.h"

#include "common/ErrorLog.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"

namespace orv {

// The run's file is closed here, after its last document; a file that could
// not be written then has no print left to report it to, so the log keeps it.
PdfPrintFile::~PdfPrintFile()
{
    if (!running_)
        return;
    try {
        platform::printer().endFileRun();
    } catch (const vb::VbError &error) {
        LogError(QStringLiteral("PdfPrintFile"),
                 QStringLiteral("Error number: %1\n%2").arg(QString::number(error.number()), error.description()),
                 QString(), errorLogFileName());
    }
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
