#include "platform/ui/SystemPrintBackEnd.h"

#include "platform/PdfPrintBackEnd.h"
#include "platform/VbRuntime.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace orv {

PrinterDevice printerDeviceOf(const QPrinter &printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    PrinterDevice d;
    d.name = printer.printerName();
    d.paperSize = layout.pageSize().windowsId();
    if (d.paperSize <= 0)
        d.paperSize = kPaperSizeNone;
    d.paper = layout.fullRect(QPageLayout::Point).size() * 20.0;
    const QMarginsF m = layout.margins(QPageLayout::Point);
    d.margins = QMarginsF(m.left() * 20, m.top() * 20, m.right() * 20, m.bottom() * 20);
    d.dpi = printer.resolution();
    return d;
}

PrinterDevice SystemPrintBackEnd::device() const
{
    return printerDeviceOf(QPrinter(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution));
}

void SystemPrintBackEnd::render(const PrintJob &job)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(job.deviceName);
    if (info.isNull())
        throw vb::VbError(vb::PrinterError);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setResolution(int(job.dpi));
    printer.setFullPage(true);
    const QSizeF upright = job.orientation == kLandscape ? job.paper.transposed() : job.paper;
    const QPageSize sheet = job.paperSize != kPaperSizeNone && QPageSize(QPageSize::id(job.paperSize)).isValid()
                                ? QPageSize(QPageSize::id(job.paperSize))
                                : QPageSize(upright / 20.0, QPageSize::Point);
    printer.setPageLayout(QPageLayout(
        sheet, job.orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setColorMode(job.colorMode == kColorModeColor ? QPrinter::Color : QPrinter::GrayScale);
    printer.setDocName(QStringLiteral("Orvanta"));
    QPainter painter;
    if (!painter.begin(&printer))
        throw vb::VbError(vb::PrinterError);
    // The copies are drawn here, so that every printer repeats them alike.
    paintPrintJob(painter, job, [&printer] { return printer.newPage(); });
    painter.end();
}

} // namespace orv
