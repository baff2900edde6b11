#include "platform/Printer.h"

#include "platform/Canvas.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/PrinterPageSurface.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QPageSize>
#include <QStandardPaths>
#include <cmath>
#include <utility>

namespace orv {
namespace {

QSize devicePixels(QSizeF twips, double dpi)
{
    return QSize(int(std::lround(twips.width() * dpi / kTwipsPerInch)),
                 int(std::lround(twips.height() * dpi / kTwipsPerInch)));
}

} // namespace

QString proposedPdfFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

Printer::Printer(std::unique_ptr<PrintBackEnd> backEnd) : backEnd_(std::move(backEnd)) {}

Printer::~Printer() = default;

void Printer::setBackEnd(std::unique_ptr<PrintBackEnd> backEnd)
{
    // A job streaming into the old back end is dropped with it, whole.
    if (stream_)
        killDoc();
    backEnd_ = std::move(backEnd);
    device_.reset();
    if (canvas_)
        applyDevice();
}

PrinterDevice &Printer::device()
{
    if (!device_)
        device_ = backEnd_->device();
    return *device_;
}

Canvas &Printer::canvas()
{
    if (!canvas_) {
        auto surface = std::make_unique<PrinterPageSurface>(QSize(1, 1), device().dpi);
        pages_ = surface.get();
        canvas_ = std::make_unique<Canvas>(std::move(surface));
        canvas_->setScaleMode(ScaleMode::Twips);
        applyDevice();
    }
    return *canvas_;
}

// The canvas covers the printable area of the sheet as it lies now.
void Printer::applyDevice()
{
    const QSizeF s = sheet();
    const QMarginsF m = unprintable();
    const QSizeF printable(s.width() - m.left() - m.right(), s.height() - m.top() - m.bottom());
    pages_->setDevice(devicePixels(printable, device().dpi), device().dpi);
    canvas_->resizeDevice(pages_->deviceSize());
}

void Printer::check(PrinterProperty property) const
{
    if (!backEnd_->accepts(property))
        throw vb::VbError(vb::PrinterError);
}

QString Printer::deviceName()
{
    return device().name;
}

void Printer::setOrientation(int orientation)
{
    check(PrinterProperty::Orientation);
    if (orientation != kPortrait && orientation != kLandscape)
        throw vb::VbError(vb::InvalidPropertyValue);
    orientation_ = orientation;
    canvas();
    applyDevice();
}

int Printer::paperSize()
{
    return device().paperSize;
}

void Printer::setPaperSize(int code)
{
    check(PrinterProperty::PaperSize);
    const QPageSize size(QPageSize::id(code));
    if (!size.isValid() || code == kPaperSizeNone)
        throw vb::VbError(vb::InvalidPropertyValue);
    setPaper(code, size.sizePoints() * 20.0);
}

void Printer::setPaper(int code, QSizeF uprightTwips)
{
    device().paperSize = code;
    device().paper = uprightTwips;
    canvas();
    applyDevice();
}

void Printer::chooseDevice(const PrinterDevice &chosen)
{
    if (!backEnd_->choosesDevice()) {
        setPaper(chosen.paperSize, chosen.paper);
        return;
    }
    device() = chosen;
    canvas();
    applyDevice();
}

void Printer::setCopies(int copies)
{
    check(PrinterProperty::Copies);
    if (copies < 1)
        throw vb::VbError(vb::InvalidPropertyValue);
    copies_ = copies;
}

void Printer::setColorMode(int mode)
{
    check(PrinterProperty::ColorMode);
    if (mode != kColorModeMonochrome && mode != kColorModeColor)
        throw vb::VbError(vb::InvalidPropertyValue);
    colorMode_ = mode;
}

void Printer::setScaleMode(ScaleMode mode)
{
    check(PrinterProperty::ScaleMode);
    canvas().setScaleMode(mode);
}

void Printer::setDrawWidth(int width)
{
    check(PrinterProperty::DrawWidth);
    canvas().setDrawWidth(width);
}

void Printer::setDrawStyle(DrawStyle style)
{
    check(PrinterProperty::DrawStyle);
    canvas().setDrawStyle(style);
}

void Printer::setFontTransparent(bool transparent)
{
    check(PrinterProperty::FontTransparent);
    canvas().setFontTransparent(transparent);
}

void Printer::setBackgroundTransparent(bool transparent)
{
    check(PrinterProperty::BackgroundMode);
    canvas().setBackgroundTransparent(transparent);
}

QSizeF Printer::sheet()
{
    const QSizeF upright = device().paper;
    return orientation_ == kLandscape ? upright.transposed() : upright;
}

// A sheet turned to landscape is turned a quarter anticlockwise: its upright
// top edge becomes the left one.
QMarginsF Printer::unprintable()
{
    const QMarginsF m = device().margins;
    return orientation_ == kLandscape ? QMarginsF(m.top(), m.right(), m.bottom(), m.left()) : m;
}

double Printer::width()
{
    return sheet().width();
}
double Printer::height()
{
    return sheet().height();
}
double Printer::offsetLeft()
{
    return unprintable().left();
}
double Printer::offsetTop()
{
    return unprintable().top();
}
double Printer::printableWidth()
{
    return width() - unprintable().left() - unprintable().right();
}
double Printer::printableHeight()
{
    return height() - unprintable().top() - unprintable().bottom();
}
double Printer::dotsPerInch()
{
    return device().dpi;
}

// A run begun while another is open ends that one, so its file is written
// whole; the new run is under way even when the old file failed.
void Printer::beginFileRun(const QString &pdfPath)
{
    if (const std::unique_ptr<PdfRunFile> earlier = replaceRun(std::make_unique<PdfRunFile>(pdfPath)))
        earlier->finish();
}

void Printer::endFileRun()
{
    if (const std::unique_ptr<PdfRunFile> run = replaceRun(nullptr))
        run->finish();
}

// A run still waiting for a job it failed to take has had its failure told;
// it ends with nothing put out.
std::unique_ptr<PdfRunFile> Printer::replaceRun(std::unique_ptr<PdfRunFile> next)
{
    if (std::exchange(runRefusedJob_, false))
        run_->drop();
    return std::exchange(run_, std::move(next));
}

void Printer::dropFileRun()
{
    killDoc();
    if (run_)
        run_->drop();
}

bool Printer::hasOutput()
{
    return !nextJobFile_.isEmpty() || run_ || !onlyFileOutput();
}

bool Printer::onlyFileOutput()
{
    return device().name.isEmpty();
}

QString Printer::usableName()
{
    return onlyFileOutput() ? kPdfFilePrinterName : device().name;
}

const QList<PrintedPage> &Printer::pages()
{
    canvas();
    return pages_->pages();
}

void Printer::newPage()
{
    canvas();
    pages_->endPage();
    streamEndedPages();
    canvas_->setCurrentX(0);
    canvas_->setCurrentY(0);
}

PrintJob Printer::jobSettings()
{
    PrintJob job;
    job.deviceName = device().name;
    job.copies = copies_;
    job.orientation = orientation_;
    job.colorMode = colorMode_;
    job.paperSize = device().paperSize;
    job.paper = sheet();
    job.margins = unprintable();
    job.dpi = device().dpi;
    return job;
}

// Copies are drawn one after the other from the whole job, so a job of
// several copies keeps its pages; so does a job of a file run, which joins
// the file whole at its end, so that a job dropped half way leaves nothing
// in the file. A stream that failed took the pages so far with it: the rest
// of its job would be a job of its own, on the printer where the user chose
// a file, so it goes nowhere.
void Printer::streamEndedPages()
{
    if (streamFailed_) {
        pages_->takePages();
        return;
    }
    if (!stream_) {
        if (copies_ != 1 || run_ || pages_->pages().isEmpty())
            return;
        // Past a file that could not be begun, the same new page again is a
        // retry; anything drawn since means the print went on without it. (A
        // printer that refused the job is asked again at each page: it may
        // take the whole job once it is back.)
        if (unbegunAt_ && *unbegunAt_ != pages_->pages().size()) {
            pages_->takePages();
            streamFailed_ = true;
            return;
        }
        const PrintJob job = jobSettings();
        try {
            stream_ = nextJobFile_.isEmpty() ? backEnd_->openStream(job) : openPdfStream(job, nextJobFile_);
        } catch (const vb::VbError &) {
            if (!nextJobFile_.isEmpty())
                unbegunAt_ = pages_->pages().size();
            throw;
        }
        unbegunAt_.reset();
        if (!stream_)
            return;
    }
    const auto dropJob = [this] {
        stream_.reset();
        pages_->takePages();
        streamFailed_ = true;
    };
    try {
        for (const PrintedPage &page : pages_->takePages())
            stream_->addPage(page);
    } catch (const vb::FileWriteError &error) {
        dropJob();
        throw vb::FileWriteError::endingPrint(error);
    } catch (const vb::VbError &) {
        dropJob();
        throw;
    }
}

void Printer::finishStream(PrintStream &stream)
{
    try {
        stream.finish();
    } catch (const vb::FileWriteError &error) {
        throw vb::FileWriteError::endingPrint(error);
    }
}

void Printer::addToRun(const PrintJob &job)
{
    try {
        run_->add(job);
    } catch (const vb::FileWriteError &error) {
        if (error.endsPrint())
            killDoc();
        else
            runRefusedJob_ = true;
        throw;
    }
    runRefusedJob_ = false;
}

void Printer::endDoc()
{
    canvas();
    if (streamFailed_ || unbegunAt_) {
        killDoc();
        return;
    }
    if (stream_) {
        streamEndedPages();
        const std::unique_ptr<PrintStream> stream = std::move(stream_);
        killDoc();
        finishStream(*stream);
        return;
    }
    if (!pages_->pages().isEmpty()) {
        PrintJob job = jobSettings();
        job.pages = pages_->pages();
        if (run_)
            addToRun(job);
        else if (nextJobFile_.isEmpty())
            backEnd_->render(job);
        else
            writePdfFile(job, nextJobFile_);
    }
    killDoc();
}

bool Printer::endDocThrough(const std::function<bool(const std::function<void()> &)> &run)
{
    struct DropLeftOver {
        Printer &printer;
        ~DropLeftOver() { printer.killDoc(); }
    } drop{*this};
    return run([this] { endDoc(); });
}

void Printer::killDoc()
{
    canvas();
    stream_.reset();
    streamFailed_ = false;
    unbegunAt_.reset();
    nextJobFile_.clear();
    if (std::exchange(runRefusedJob_, false))
        run_->drop();
    pages_->takePages();
    canvas_->setCurrentX(0);
    canvas_->setCurrentY(0);
}

} // namespace orv
