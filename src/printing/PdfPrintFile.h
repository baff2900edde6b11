#pragma once

#include <QString>

namespace orv {

// Where the system has no printer, a print goes to the PDF-file printer: it
// asks once for the file (proposing a name in the documents folder) and the
// print goes into it. On a real printer nothing is asked.
class PdfPrintFile {
  public:
    enum class Jobs {
        // Every document of the print goes into the file, one after another.
        Several,
        // The print is one document, streamed page by page into the file: a
        // long one is never held whole in memory. Its end frees the printer.
        One,
    };

    PdfPrintFile(QString proposedName, Jobs jobs) : proposedName_(std::move(proposedName)), jobs_(jobs) {}
    PdfPrintFile(const PdfPrintFile &) = delete;
    PdfPrintFile &operator=(const PdfPrintFile &) = delete;
    // A print of several documents ends with the object: later jobs go to the
    // printer again. Its file is written then, unless the print was cancelled
    // or the file failed (Printer::dropFileRun, Printer::endFileRun).
    ~PdfPrintFile();

    // False when the file was asked for and not given: nothing is to be printed.
    bool choose();

  private:
    QString proposedName_;
    Jobs jobs_;
    bool running_ = false;
};

} // namespace orv
