#pragma once

#include "platform/CanvasSurface.h"
#include "platform/PrintJob.h"

#include <functional>
#include <memory>
#include <optional>

namespace orv {

// Where the system has no printer this one stands in: its jobs go into a PDF
// file that the print asks for.
inline const QString kPdfFilePrinterName = QStringLiteral("Print to File (PDF)");

// The folder a PDF file is proposed in: the documents folder, else home.
QString proposedPdfFolder();

class Canvas;
class PdfRunFile;
class PrinterPageSurface;
enum class ScaleMode : int;

// The runtime's Printer object. It keeps its settings from job to job
// (orientation, paper, copies, colour mode, scale, pen, font), records what
// is drawn through its canvas as the pages of the job under way, and hands
// an ended job to its back end. Sizes are in twips for the current
// orientation; the canvas's origin is the corner of the printable area.
// Setters of properties the printer refuses raise 482 "Printer error".
class Printer {
  public:
    explicit Printer(std::unique_ptr<PrintBackEnd> backEnd);
    ~Printer();

    // The device is taken afresh from the new back end; the settings stay.
    // A job streaming into the old one is dropped whole.
    void setBackEnd(std::unique_ptr<PrintBackEnd> backEnd);
    PrintBackEnd &backEnd() { return *backEnd_; }

    // Drawing, scale, pen and font (the properties below check the printer first).
    Canvas &canvas();

    QString deviceName();
    int orientation() const { return orientation_; }
    void setOrientation(int orientation);
    int paperSize();
    void setPaperSize(int code);
    // A sheet chosen in a dialog: its code (kPaperSizeNone for none) and upright size in twips.
    void setPaper(int code, QSizeF uprightTwips);
    // A printer chosen in a dialog, where the back end prints on the chosen
    // printer; elsewhere only its sheet is taken.
    void chooseDevice(const PrinterDevice &device);
    // The next ended job goes into this PDF file instead of to the printer
    // (the print dialog's print-to-file choice); it holds for that job only.
    void printNextJobToFile(const QString &pdfPath) { nextJobFile_ = pdfPath; }
    // Every job ended until endFileRun() goes into this one PDF file: a print
    // of several documents in one file. A run still open is ended first.
    // The file is replaced, whole, once the run ends; until then, and when
    // the run fails, a file of that name stays as it was. Both throw
    // vb::FileWriteError when the file of the run they end could not be
    // written; a run whose failure was thrown by a job ends without a word.
    void beginFileRun(const QString &pdfPath);
    void endFileRun();
    // A cancelled print: the job under way is dropped, and so is the run,
    // whose jobs go nowhere until it ends; its file stays as it was.
    void dropFileRun();
    // Whether an ended job has somewhere to go: a printer, or a file chosen.
    bool hasOutput();
    // Whether the system has no printer, so that only a file can take a job.
    bool onlyFileOutput();
    // The printer's name, or the PDF-file printer's where there is none.
    QString usableName();
    int copies() const { return copies_; }
    void setCopies(int copies);
    int colorMode() const { return colorMode_; }
    void setColorMode(int mode);
    void setScaleMode(ScaleMode mode);
    void setDrawWidth(int width);
    void setDrawStyle(DrawStyle style);
    void setFontTransparent(bool transparent);
    // The device context's background mode (SetBkMode).
    void setBackgroundTransparent(bool transparent);

    // Device measures in twips.
    double width(); // the sheet
    double height();
    double offsetLeft(); // the unprintable edge
    double offsetTop();
    double printableWidth();
    double printableHeight();
    double dotsPerInch();

    // The pages of the job under way that are still held: all of them, or,
    // once the job streams, the page under way.
    const QList<PrintedPage> &pages();
    // Ends the page under way. From the first new page on, a job of one copy
    // streams where the back end can take pages one by one: every ended page
    // goes out at once and is dropped, so a long job holds one page; its
    // copies are then fixed.
    void newPage();
    // Hands the job to the back end; a job with no page puts nothing out.
    // When the back end fails a job that did not stream stays, so the call
    // can be made again. A job whose file could not be begun is dropped
    // when the print goes on past that failure rather than trying it again
    // (so it is told once). A streamed job that fails is dropped up to its end:
    // what it draws until endDoc() or killDoc() goes nowhere, and a file it
    // streamed into throws the failure as ending the print.
    void endDoc();
    // Ends the job through run, which makes the call under the print's error
    // box (again on Retry) and says whether it went through. The job is
    // dropped after it whatever the answer: one the printer refused and the
    // user let go (Ignore) or stopped (Abort, thrown on) never comes out in
    // front of the next job. A job that a file run failed to take and that
    // is let go so drops the run.
    bool endDocThrough(const std::function<bool(const std::function<void()> &endDoc)> &run);
    void killDoc();

  private:
    PrinterDevice &device();
    void check(PrinterProperty property) const;
    void applyDevice();
    QSizeF sheet();
    QMarginsF unprintable();
    // The job under way with its settings, without its pages.
    PrintJob jobSettings();
    // Sends the ended pages into the stream, opening it first where the job
    // streams.
    void streamEndedPages();
    // Streamed pages cannot be sent again: a file that failed ends the print.
    void finishStream(PrintStream &stream);
    // A job the run failed to take before any was in it stays, for a retry;
    // let go, it drops the run.
    void addToRun(const PrintJob &job);
    std::unique_ptr<PdfRunFile> replaceRun(std::unique_ptr<PdfRunFile> next);

    std::unique_ptr<PrintBackEnd> backEnd_;
    std::optional<PrinterDevice> device_; // asked for on first use: a printer query is slow
    std::unique_ptr<Canvas> canvas_;
    PrinterPageSurface *pages_ = nullptr;
    std::unique_ptr<PrintStream> stream_;
    QString nextJobFile_;
    bool streamFailed_ = false; // the job under way is dropped up to its end
    // The pages drawn when the job's file could not be begun, its failure
    // told: a new page then tries again, the print going on drops the job.
    std::optional<qsizetype> unbegunAt_;
    std::unique_ptr<PdfRunFile> run_;
    bool runRefusedJob_ = false; // the job under way is one the run failed to take
    int orientation_ = kPortrait;
    int copies_ = 1;
    int colorMode_ = kColorModeColor;
};

} // namespace orv
