#include "platform/PdfPrintBackEnd.h"

#include "platform/PainterSurface.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace orv {
namespace {

// Draws one page of a job; the painter's origin is the sheet's corner at the
// job's resolution.
void paintPrintedPage(QPainter &painter, const PrintJob &job, const PrintedPage &page)
{
    const double toDevice = job.dpi / kTwipsPerInch;
    const QSize printable(int((job.paper.width() - job.margins.left() - job.margins.right()) * toDevice),
                          int((job.paper.height() - job.margins.top() - job.margins.bottom()) * toDevice));
    painter.save();
    painter.translate(job.margins.left() * toDevice, job.margins.top() * toDevice);
    PainterSurface surface(painter, printable, job.dpi);
    page.drawOn(surface);
    painter.restore();
}

QPageLayout pdfSheetOf(const PrintJob &job)
{
    const QPageSize sheet(job.paper / 20.0, QPageSize::Point, QString(), QPageSize::ExactMatch);
    return QPageLayout(sheet, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

// A PDF file written page by page, at the resolution of its first job; done
// is told the file when it is whole.
class PdfPrintStream : public PrintStream {
  public:
    PdfPrintStream(const PrintJob &job, const QString &file, std::function<void(const QString &)> done)
        : job_(job), file_(file), writer_(file), done_(std::move(done))
    {
        writer_.setCreator(QStringLiteral("Orvanta"));
        writer_.setResolution(int(job.dpi));
        writer_.setPageLayout(pdfSheetOf(job));
        if (!painter_.begin(&writer_))
            throw vb::VbError(vb::PathFileAccessError);
    }

    // The pages that follow are those of another job, on its own sheets.
    void continueWith(const PrintJob &job)
    {
        job_ = job;
        writer_.setPageLayout(pdfSheetOf(job));
    }
    ~PdfPrintStream() override
    {
        if (!painter_.isActive())
            return;
        painter_.end();
        QFile::remove(file_);
    }

    void addPage(const PrintedPage &page) override
    {
        if (!first_ && !writer_.newPage())
            throw vb::VbError(vb::PrinterError);
        first_ = false;
        const double toFile = writer_.resolution() / job_.dpi;
        painter_.save();
        painter_.scale(toFile, toFile);
        paintPrintedPage(painter_, job_, page);
        painter_.restore();
    }
    void finish() override
    {
        if (!painter_.end())
            throw vb::VbError(vb::PathFileAccessError);
        if (done_)
            done_(file_);
    }

  private:
    PrintJob job_;
    QString file_;
    QPdfWriter writer_;
    QPainter painter_;
    bool first_ = true;
    std::function<void(const QString &)> done_;
};

std::unique_ptr<PrintStream> openPdfStream(const PrintJob &job, const QString &file)
{
    return std::make_unique<PdfPrintStream>(job, file, nullptr);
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

QString PdfPrintBackEnd::nextPdfFile() const
{
    for (int n = 1;; ++n) {
        const QString name =
            QDir(folder_).filePath(QStringLiteral("Orvanta print %1.pdf").arg(n, 3, 10, QLatin1Char('0')));
        if (!QFile::exists(name))
            return name;
    }
}

void writePdfFile(const PrintJob &job, const QString &file)
{
    PdfPrintStream stream(job, file, nullptr);
    stream.addPages(job);
    stream.finish();
}

PdfRunFile::PdfRunFile(QString file) : file_(std::move(file)) {}

PdfRunFile::~PdfRunFile() = default;

void PdfRunFile::add(const PrintJob &job)
{
    if (!stream_)
        stream_ = std::make_unique<PdfPrintStream>(job, file_, nullptr);
    stream_->continueWith(job);
    stream_->addPages(job);
}

void PdfRunFile::finish()
{
    if (const std::unique_ptr<PdfPrintStream> stream = std::move(stream_))
        stream->finish();
}

void PdfPrintBackEnd::render(const PrintJob &job)
{
    if (!QDir().mkpath(folder_))
        throw vb::VbError(vb::PathNotFound);
    const QString file = nextPdfFile();
    writePdfFile(job, file);
    lastFile_ = file;
}

std::unique_ptr<PrintStream> PdfPrintBackEnd::openStream(const PrintJob &job)
{
    if (!QDir().mkpath(folder_))
        throw vb::VbError(vb::PathNotFound);
    return std::make_unique<PdfPrintStream>(job, nextPdfFile(), [this](const QString &file) { lastFile_ = file; });
}

} // namespace orv
