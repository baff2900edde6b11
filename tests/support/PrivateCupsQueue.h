#pragma once

#include "support/EnvGuard.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace orv::test {

// A print queue of a test's own: a private CUPS scheduler (its configuration,
// spool, logs and socket in a temporary folder) with one queue, the default
// one, that writes the PDF files it prints into a folder of the test. As root
// the queue prints through cups-pdf, as the system's own would; an ordinary
// user's scheduler runs as that user, where cups-pdf cannot, and its queue
// has the same driver but a back end of the tests' own, which makes the PDF
// files as cups-pdf does. This process and the CUPS tools it starts talk to
// that scheduler while the queue lives; the scheduler is stopped at the end.
class PrivateCupsQueue {
  public:
    PrivateCupsQueue();
    ~PrivateCupsQueue();
    PrivateCupsQueue(const PrivateCupsQueue &) = delete;
    PrivateCupsQueue &operator=(const PrivateCupsQueue &) = delete;

    // Why the queue could not be set up; empty when it is ready.
    const QString &failure() const { return failure_; }
    static QString name() { return QStringLiteral("OrvantaPDF"); }
    // Runs a CUPS tool (lpadmin, cupsreject, cupsaccept, ...) against the
    // scheduler; gives its error output when it failed, else nothing.
    QString run(const QString &tool, const QStringList &arguments);
    // Waits, a bounded time, until the queue has no job left, and gives the
    // PDF files printed so far, oldest first.
    QStringList printedFiles();
    // The scheduler's and cups-pdf's logs (the own back end's are in the
    // scheduler's), to explain a failure.
    QString logs() const;

  private:
    QString path(const QString &relative) const { return root_.filePath(relative); }
    // Who runs the scheduler's programs and where they are (its lines of
    // cups-files.conf), and the queue's device; or why there is none.
    struct BackEnd {
        QString failure;
        QString schedulerFiles;
        QString device;
        static BackEnd failed(const QString &why) { return {why, {}, {}}; }
    };
    QString setUp();
    BackEnd useCupsPdf();
    BackEnd useOwnBackEnd();
    QString startScheduler();

    EnvGuard server_{"CUPS_SERVER"};
    QTemporaryDir root_;
    QString cupsPdfConfig_;
    QProcess scheduler_;
    QString failure_;
};

} // namespace orv::test
