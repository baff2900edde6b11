#pragma once

#include "platform/PrintJob.h"

#include <QSet>

namespace orv::test {

// A printer for tests: any sheet, margins and resolution, properties it
// refuses, and the jobs it was handed.
class RecordingPrintBackEnd : public PrintBackEnd {
  public:
    // A4 upright, no margins, 1440 dots an inch, so that device pixels are twips.
    static PrinterDevice standardDevice();

    explicit RecordingPrintBackEnd(PrinterDevice device = standardDevice()) : device_(std::move(device)) {}

    PrinterDevice device() const override { return device_; }
    bool accepts(PrinterProperty property) const override { return !refused.contains(property); }
    bool choosesDevice() const override { return choosing; }
    void render(const PrintJob &job) override;

    QSet<PrinterProperty> refused;
    bool choosing = false; // whether a printer chosen in a dialog is where the jobs go
    int renderError = 0;   // the error an ended job raises; 0 takes it
    QList<PrintJob> jobs;

  private:
    PrinterDevice device_;
};

} // namespace orv::test
