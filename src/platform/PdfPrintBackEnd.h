#pragma once

#include "platform/PrintJob.h"
#include "platform/VbRuntime.h"

#include <memory>

class QPainter;

namespace orv {

// Puts every ended job into a new numbered PDF file of a folder, one twip a
// unit, the whole sheet printable, its pages repeated once for each copy.
// It lets a job be checked without a printer.
class PdfPrintBackEnd : public PrintBackEnd {
  public:
    static constexpr double kTwipsDpi = 1440;

    explicit PdfPrintBackEnd(QString folder);

    PrinterDevice device() const override;
    void render(const PrintJob &job) override;
    std::unique_ptr<PrintStream> openStream(const PrintJob &job) override;
    QString nextPdfFile() const override;
    // The file the last job went to; empty before the first.
    QString lastFile() const { return lastFile_; }

  private:
    QString folder_;
    QString lastFile_;
};

// Writes a job into that PDF file, one twip a unit. The file is replaced only
// once the new one is whole; throws vb::FileWriteError when it could not be
// written, the old file (or none) left in its place.
void writePdfFile(const PrintJob &job, const QString &file);
// The same page by page: a job set up as job says (its pages are not used)
// whose pages go into that file as they come. A stream dropped unfinished
// leaves the file as it was.
std::unique_ptr<PrintStream> openPdfStream(const PrintJob &job, const QString &file);
class PdfPrintStream;

// Several jobs one after another into one file, each on its own sheets, at
// the first job's resolution. The file stays open between the jobs, so a run
// of many costs what its pages cost; it replaces the file once finished, and
// a run dropped unfinished, or one of whose jobs failed, leaves the file as
// it was.
class PdfRunFile {
  public:
    explicit PdfRunFile(QString file);
    ~PdfRunFile();
    PdfRunFile(const PdfRunFile &) = delete;
    PdfRunFile &operator=(const PdfRunFile &) = delete;

    // Throws vb::FileWriteError when the job cannot be put in. Before any job
    // is in, the file starts afresh at the next try, so the same job can be
    // added again once the cause is gone; a later failure drops the run, and
    // the error says that its print has ended (endsPrint). Once dropped, a
    // run takes jobs and its finish without a word and puts nothing out.
    void add(const PrintJob &job);
    // The run is given up: the file stays as it was.
    void drop();
    // Throws vb::FileWriteError when the file could not be written.
    void finish();

  private:
    [[noreturn]] void fail(int number);

    QString file_;
    std::unique_ptr<PdfPrintStream> stream_; // opened by the first job, at its resolution
    bool holdsJobs_ = false;                 // a job is in the stream
    bool dropped_ = false;
};

} // namespace orv
