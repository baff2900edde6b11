#pragma once

#include "platform/RecordingSurface.h"

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <functional>
#include <memory>

namespace orv {

// What a printer is: its name, its sheet (Windows paper code and size) and
// the part of the sheet it cannot print on, in twips and upright, and its
// resolution.
struct PrinterDevice {
    QString name;
    int paperSize = 9; // Windows paper code; kPaperSizeNone for a sheet of its own
    QSizeF paper{11906, 16838};
    QMarginsF margins;
    double dpi = 600;
};

inline constexpr int kPaperSizeNone = 256;
inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;
inline constexpr int kColorModeMonochrome = 1;
inline constexpr int kColorModeColor = 2;

// One drawing call on a printed page: what the recorder saw (in device
// pixels) and the same call made again on another surface.
struct PrintedCall {
    RecordedCall call;
    std::function<void(CanvasSurface &)> draw;
    QImage picture; // the picture a "picture" call drew, as it was handed over
};

struct PrintedPage {
    QList<PrintedCall> calls;

    void drawOn(CanvasSurface &target) const;
    // The calls as text, one a line, for tests and logs.
    QStringList describe() const;
};

// An ended job as the printer hands it to its back end. Sizes are in twips
// for the job's orientation; the drawing is in device pixels from the
// corner of the printable area.
struct PrintJob {
    QString deviceName;
    QList<PrintedPage> pages;
    int copies = 1;
    int orientation = kPortrait;
    int colorMode = kColorModeColor;
    int paperSize = 9;
    QSizeF paper;
    QMarginsF margins;
    double dpi = 600;
};

// The properties a printer may refuse to take.
enum class PrinterProperty {
    Copies,
    Orientation,
    PaperSize,
    ColorMode,
    ScaleMode,
    DrawWidth,
    DrawStyle,
    FontTransparent,
    BackgroundMode
};

// A job under way whose pages go out one by one as they end, so that a job
// of any length holds one page at a time. Dropped before finish(), it puts
// nothing out.
class PrintStream {
  public:
    virtual ~PrintStream() = default;
    // Each throws vb::VbError when the job cannot be put out.
    virtual void addPage(const PrintedPage &page) = 0;
    virtual void finish() = 0;
    // Every page of a whole job, its copies one after the other.
    void addPages(const PrintJob &job)
    {
        for (int copy = 0; copy < job.copies; ++copy)
            for (const PrintedPage &page : job.pages)
                addPage(page);
    }
};

// Where ended jobs go: a system printer, PDF files, or a recorder in tests.
class PrintBackEnd {
  public:
    virtual ~PrintBackEnd() = default;
    virtual PrinterDevice device() const = 0;
    virtual bool accepts(PrinterProperty) const { return true; }
    // Whether a printer chosen in a dialog is where the jobs go; PDF files keep their own device.
    virtual bool choosesDevice() const { return false; }
    // Throws vb::VbError when the job cannot be put out.
    virtual void render(const PrintJob &job) = 0;
    // A job that takes its pages as they end, set up as job says (its pages
    // are empty); nothing where the back end takes only whole jobs. Throws
    // vb::VbError when the job cannot be begun.
    virtual std::unique_ptr<PrintStream> openStream(const PrintJob &) { return nullptr; }
    // Where a back end that makes every job a PDF file puts the next one;
    // empty for a printer.
    virtual QString nextPdfFile() const { return {}; }
};

} // namespace orv
