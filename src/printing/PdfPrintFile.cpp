#include "printing/PdfPrintFile.h"

#include "common/ErrorBoxStep.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"

#include <functional>

namespace orv {
namespace {

// Ends a run of the printer's; a file that could not be written is told
// (there is no print left to report it to) and logged. A failure a document
// of the run met was told then, and is not told again.
void endRunThrough(const std::function<void()> &end)
{
    try {
        end();
    } catch (const vb::FileWriteError &error) {
        tellFileWriteError(error);
    }
}

} // namespace

// The run's file is written here, after its last document.
PdfPrintFile::~PdfPrintFile()
{
    if (running_)
        endRunThrough([] { platform::printer().endFileRun(); });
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
    endRunThrough([&] { printer.beginFileRun(chosen->path); });
    running_ = true;
    return true;
}

} // namespace orv
