#pragma once

#include "platform/PrintJob.h"

class QPrinter;

namespace orv {

// What a Qt printer is set to, upright: its name, sheet, margins and resolution.
PrinterDevice printerDeviceOf(const QPrinter &printer);

// A printer of the system (CUPS) through Qt's printer support. The device
// is the chosen printer, or the system's default one until a dialog chose
// another; the choice belongs to this program alone.
class SystemPrintBackEnd : public PrintBackEnd {
  public:
    PrinterDevice device() const override;
    bool choosesDevice() const override { return true; }
    void render(const PrintJob &job) override;
};

} // namespace orv
