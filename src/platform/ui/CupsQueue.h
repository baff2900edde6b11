#pragma once

#include <QString>

namespace orv {

// A print queue of the system (CUPS), asked and fed directly: the program
// learns whether a job was taken, and none of the queue's own settings
// (pages per sheet, fitting to the page) changes the size of what prints.
// A queue may be named "queue/instance".
namespace cupsqueue {

// What the job is sent with besides the queue's own choices: one page a
// sheet, at its own size, on the given media, in colour or grey.
struct JobOptions {
    QString media; // a CUPS media name, e.g. "A4" or "Custom.612x792"
    bool color = true;
};

// Throws vb::VbError (Printer error, with the queue's reason) when the queue
// is missing or is not accepting jobs: a long job asks before it is drawn.
void checkAccepting(const QString &queue);
// Sends a PDF file as one job. Throws vb::VbError (Printer error, with the
// queue's reason) when the queue is missing, is not accepting jobs, or
// refuses the job.
void submitPdf(const QString &queue, const QString &pdfFile, const QString &title, const JobOptions &options);

} // namespace cupsqueue
} // namespace orv
