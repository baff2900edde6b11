#include "platform/PdfPrintBackEnd.h"

#include "platform/PainterSurface.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace orv {

void paintPrintJob(QPainter &painter, const PrintJob &job, const std::function<bool()> &newPage)
{
    const double toDevice = job.dpi / kTwipsPerInch;
    const QSize printable(int((job.paper.width() - job.margins.left() - job.margins.right()) * toDevice),
                          int((job.paper.height() - job.margins.top() - job.margins.bottom()) * toDevice));
    bool first = true;
    for (int copy = 0; copy < job.copies; ++copy) {
        for (const PrintedPage &page : job.pages) {
            if (!first && !newPage())
                throw vb::VbError(vb::PrinterError);
            first = false;
            painter.save();
            painter.translate(job.margins.left() * toDevice, job.margins.top() * toDevice);
            PainterSurface surface(painter, printable, job.dpi);
            page.drawOn(surface);
            painter.restore();
        }
    }
}

PdfPrintBackEnd::PdfPrintBackEnd(QString folder) : folder_(std::move(folder)) {}

PrinterDevice PdfPrintBackEnd::device() const
{
    PrinterDevice d;
    d.name = QStringLiteral("PDF");
    d.paperSize = 9;
    d.paper = QPageSize(QPageSize::A4).sizePoints() * 20.0;
    d.dpi = kTwipsDpi;
    return d;
}

QString PdfPrintBackEnd::nextFileName() const
{
    for (int n = 1;; ++n) {
        const QString name =
            QDir(folder_).filePath(QStringLiteral("Orvanta print %1.pdf").arg(n, 3, 10, QLatin1Char('0')));
        if (!QFile::exists(name))
            return name;
    }
}

namespace {

QPageLayout pdfSheetOf(const PrintJob &job)
{
    const QPageSize sheet(job.paper / 20.0, QPageSize::Point, QString(), QPageSize::ExactMatch);
    return QPageLayout(sheet, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

void writePdfFile(const PrintJob &job, const QString &file)
{
    writePdfFile(QList<PrintJob>{job}, file);
}

void writePdfFile(const QList<PrintJob> &jobs, const QString &file)
{
    if (jobs.isEmpty())
        return;
    const double dpi = jobs.front().dpi;
    QPdfWriter writer(file);
    writer.setCreator(QStringLiteral("Orvanta"));
    writer.setResolution(int(dpi));
    writer.setPageLayout(pdfSheetOf(jobs.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw vb::VbError(vb::PathFileAccessError);
    const auto newPage = [&writer] { return writer.newPage(); };
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const PrintJob &job = jobs[i];
        if (i > 0) {
            writer.setPageLayout(pdfSheetOf(job));
            if (!newPage())
                throw vb::VbError(vb::PrinterError);
        }
        painter.save();
        painter.scale(dpi / job.dpi, dpi / job.dpi);
        paintPrintJob(painter, job, newPage);
        painter.restore();
    }
    painter.end();
}

void PdfPrintBackEnd::render(const PrintJob &job)
{
    if (!QDir().mkpath(folder_))
        throw vb::VbError(vb::PathNotFound);
    const QString file = nextFileName();
    writePdfFile(job, file);
    lastFile_ = file;
}

} // namespace orv
