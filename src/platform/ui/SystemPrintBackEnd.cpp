#include "platform/ui/SystemPrintBackEnd.h"

#include "platform/PdfPrintBackEnd.h"
#include "platform/VbRuntime.h"
#include "platform/ui/CupsQueue.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cmath>

namespace orv {
namespace {

// The queue's name for the job's sheet: the sheet's own name, or its size in points.
QString mediaOf(const PrintJob &job)
{
    const QPageSize named(QPageSize::id(job.paperSize));
    if (job.paperSize != kPaperSizeNone && named.isValid())
        return named.key();
    const QSizeF upright = job.orientation == kLandscape ? job.paper.transposed() : job.paper;
    return QStringLiteral("Custom.%1x%2")
        .arg(std::lround(upright.width() / 20))
        .arg(std::lround(upright.height() / 20));
}

} // namespace

// The unprintable edge is the printer's own (its imageable area), never the
// margins a user may type into the print dialog, which only place text.
PrinterDevice printerDeviceOf(const QPrinter &printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    layout.setUnits(QPageLayout::Point);
    PrinterDevice d;
    d.name = printer.printerName();
    d.paperSize = layout.pageSize().windowsId();
    if (d.paperSize <= 0)
        d.paperSize = kPaperSizeNone;
    d.paper = layout.fullRect(QPageLayout::Point).size() * 20.0;
    const QMarginsF m = layout.minimumMargins();
    d.margins = QMarginsF(m.left() * 20, m.top() * 20, m.right() * 20, m.bottom() * 20);
    d.dpi = printer.resolution();
    return d;
}

PrinterDevice SystemPrintBackEnd::device() const
{
    return printerDeviceOf(QPrinter(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution));
}

// The job goes to the queue as the same PDF the PDF back end writes: the
// sheet whole, the drawing placed at the unprintable edge, so that the
// preview, a PDF file and the paper agree.
void SystemPrintBackEnd::render(const PrintJob &job)
{
    const QTemporaryDir spool;
    if (!spool.isValid())
        throw vb::VbError(vb::PathFileAccessError);
    const QString pdf = spool.filePath(QStringLiteral("Orvanta.pdf"));
    writePdfFile(job, pdf);
    cupsqueue::submitPdf(job.deviceName, pdf, QStringLiteral("Orvanta"),
                         {mediaOf(job), job.colorMode == kColorModeColor});
}

} // namespace orv
