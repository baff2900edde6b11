#include "platform/Printer.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/SystemPrintBackEnd.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace orv {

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

    int result = 0;
    if (kind == PrinterDialogKind::Setup) {
        QPageSetupDialog dialog(&stand, QApplication::activeWindow());
        result = dialog.exec();
    } else {
        QPrintDialog dialog(&stand, QApplication::activeWindow());
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        result = dialog.exec();
    }
    if (result != QDialog::Accepted)
        return false;

    const PrinterDevice device = printerDeviceOf(stand);
    printer.chooseDevice(device);
    printer.setOrientation(stand.pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait);
    printer.setCopies(std::max(1, stand.copyCount()));
    return true;
}

} // namespace orv
