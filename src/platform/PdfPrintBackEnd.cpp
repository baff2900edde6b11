#include "platform/PdfPrintBackEnd.h"

#include "platform/AtomicFile.h"
#include "platform/PainterSurface.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <new>
#include <optional>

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
// is told the file when it is whole. The pages go to a temporary file that
// takes the file's place at finish(): until then a file of that name stays
// as it was, and a stream dropped unfinished, or failing, leaves it so.
class PdfPrintStream : public PrintStream {
  public:
    PdfPrintStream(const PrintJob &job, const QString &file, std::function<void(const QString &)> done)
        : job_(job), path_(file), file_(file), done_(std::move(done))
    {
        FileWriteFailure failure;
        if (!file_.open(&failure))
            throw vb::FileWriteError(failure.number, path_);
        writer_.emplace(&file_.device());
        writer_->setCreator(QStringLiteral("Orvanta"));
        writer_->setResolution(int(job.dpi));
        writer_->setPageLayout(pdfSheetOf(job));
        if (!painter_.begin(&*writer_))
            throw vb::FileWriteError(vb::PathFileAccessError, path_);
    }

    // The pages that follow are those of another job, on its own sheets.
    void continueWith(const PrintJob &job)
    {
        job_ = job;
        writer_->setPageLayout(pdfSheetOf(job));
    }
    ~PdfPrintStream() override
    {
        if (painter_.isActive())
            painter_.end();
    }

    void addPage(const PrintedPage &page) override
    {
        if (!first_ && !writer_->newPage())
            throw vb::VbError(vb::PrinterError);
        first_ = false;
        const double toFile = writer_->resolution() / job_.dpi;
        painter_.save();
        painter_.scale(toFile, toFile);
        paintPrintedPage(painter_, job_, page);
        painter_.restore();
        // The engine does not look at its writes: a full disk stops the job
        // here rather than at its end.
        FileWriteFailure failure;
        if (file_.failed(&failure))
            throw vb::FileWriteError(failure.number, path_);
    }
    void finish() override
    {
        if (!painter_.end())
            throw vb::FileWriteError(vb::PathFileAccessError, path_);
        FileWriteFailure failure;
        if (!file_.commit(&failure))
            throw vb::FileWriteError(failure.number, path_);
        if (done_)
            done_(path_);
    }

  private:
    PrintJob job_;
    QString path_;
    AtomicFileWriter file_;
    std::optional<QPdfWriter> writer_; // on the temporary file, once it is made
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
    if (dropped_)
        return;
    try {
        if (!stream_)
            stream_ = std::make_unique<PdfPrintStream>(job, file_, nullptr);
        stream_->continueWith(job);
        stream_->addPages(job);
        holdsJobs_ = true;
    } catch (const vb::VbError &error) {
        fail(error.number());
    } catch (const std::bad_alloc &) {
        fail(vb::OutOfMemory);
    }
}

// A job that fails half way may have left some of its pages in the stream,
// and a painter stopped in the middle of a page: the stream is of no more
// use. The job that failed is still whole where it came from, so while it is
// the first the run can start again with it; the jobs before it cannot come
// back.
void PdfRunFile::fail(int number)
{
    stream_.reset();
    const vb::FileWriteError failure(number, file_);
    if (!holdsJobs_)
        throw failure;
    dropped_ = true;
    throw vb::FileWriteError::endingPrint(failure);
}

void PdfRunFile::drop()
{
    stream_.reset();
    dropped_ = true;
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
