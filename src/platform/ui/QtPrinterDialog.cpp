#include "platform/Printer.h"
#include "platform/ui/DialogOwner.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/SystemPrintBackEnd.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace orv {
namespace {

// Set-up chooses the printer, its sheet and its orientation; nothing of a
// print run, and no file, which belongs to one print only.
void makeSetUpDialog(QPrintDialog &dialog)
{
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
}

QString proposedPdfFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

// A Qt printer stands in for the program's printer while the dialog is
// open; only what the user chose is taken back, so the desktop's default
// printer is never changed.
bool QtDialogs::printerDialog(Printer &printer, PrinterDialogKind kind)
{
    const QPrinterInfo chosen = QPrinterInfo::printerInfo(printer.deviceName());
    QPrinter stand(chosen.isNull() ? QPrinterInfo::defaultPrinter() : chosen, QPrinter::HighResolution);
    const QPageSize sheet(QPageSize::id(printer.paperSize()));
    if (sheet.isValid())
        stand.setPageSize(sheet);
    stand.setPageOrientation(printer.orientation() == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Print proposes one copy.
    stand.setCopyCount(kind == PrinterDialogKind::Print ? 1 : printer.copies());

    // Without a printer the file is the one way out of Print: propose one.
    if (kind == PrinterDialogKind::Print && stand.printerName().isEmpty())
        stand.setOutputFileName(QDir(proposedPdfFolder()).filePath(QStringLiteral("Orvanta.pdf")));
    const DialogOwner owner;
    QPrintDialog dialog(&stand, owner.window());
    if (kind == PrinterDialogKind::Setup)
        makeSetUpDialog(dialog);
    else
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const PrinterDevice device = printerDeviceOf(stand);
    if (stand.outputFormat() == QPrinter::PdfFormat && !stand.outputFileName().isEmpty()) {
        // Print to file: the job takes the sheet chosen; the printer stays.
        printer.setPaper(device.paperSize, device.paper);
        printer.printNextJobToFile(stand.outputFileName());
    } else {
        printer.chooseDevice(device);
    }
    printer.setOrientation(stand.pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait);
    printer.setCopies(std::max(1, stand.copyCount()));
    return true;
}

} // namespace orv
