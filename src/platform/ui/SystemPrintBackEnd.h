#pragma once

#include "platform/PrintJob.h"

namespace orv {

// A printer of the system (CUPS) through Qt's printer support. The device
// is the chosen printer, or the system's default one until a dialog chose
// another; the choice belongs to this program alone.
class SystemPrintBackEnd : public PrintBackEnd {
  public:
    PrinterDevice device() const override;
    void render(const PrintJob &job) override;
};

} // namespace orv
