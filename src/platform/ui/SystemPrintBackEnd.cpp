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

// A job written page by page into a PDF file of its own spool folder, and
// handed to the queue whole when it ends. Dropped unfinished, it takes its
// file with it and sends nothing.
class SystemPrintStream : public PrintStream {
  public:
    explicit SystemPrintStream(const PrintJob &job) : job_(job)
    {
        if (!spool_.isValid())
            throw vb::VbError(vb::PathFileAccessError);
        pdf_ = openPdfStream(job, pdfFile());
    }

    void addPage(const PrintedPage &page) override { pdf_->addPage(page); }
    void finish() override
    {
        pdf_->finish();
        cupsqueue::submitPdf(job_.deviceName, pdfFile(), QStringLiteral("Orvanta"),
                             {mediaOf(job_), job_.colorMode == kColorModeColor});
    }

  private:
    QString pdfFile() const { return spool_.filePath(QStringLiteral("Orvanta.pdf")); }

    PrintJob job_; // its settings; the pages go straight into the file
    QTemporaryDir spool_;
    std::unique_ptr<PrintStream> pdf_; // goes before the folder it writes in
};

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
    const std::unique_ptr<PrintStream> stream = openStream(job);
    stream->addPages(job);
    stream->finish();
}

// A queue that turns jobs away says so before the first page is drawn, not
// after the last of a long job.
std::unique_ptr<PrintStream> SystemPrintBackEnd::openStream(const PrintJob &job)
{
    cupsqueue::checkAccepting(job.deviceName);
    return std::make_unique<SystemPrintStream>(job);
}

} // namespace orv
