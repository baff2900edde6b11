#pragma once

#include "platform/PrintJob.h"

class QPrinter;

namespace orv {

// What a Qt printer is set to, upright: its name, sheet, unprintable edge and
// resolution.
PrinterDevice printerDeviceOf(const QPrinter &printer);

// A printer of the system (CUPS): its device through Qt's printer support,
// its jobs as PDF files, written page by page, handed to the queue through
// libcups when they end. The device is the chosen printer, or the system's
// default one until a dialog chose another; the choice belongs to this
// program alone.
class SystemPrintBackEnd : public PrintBackEnd {
  public:
    PrinterDevice device() const override;
    bool choosesDevice() const override { return true; }
    void render(const PrintJob &job) override;
    // Checks first that the queue accepts jobs.
    std::unique_ptr<PrintStream> openStream(const PrintJob &job) override;
};

} // namespace orv
