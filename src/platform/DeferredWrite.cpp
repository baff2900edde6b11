/*
 * Holds one process-wide failure report and the deferred write of a whole file. changed() marks
 * the file and, inside an application, queues at most one zero-delay flush aimed at an owned
 * QObject. That queued flush, flush() and writePending() all end in writeIfChanged(), the only
 * place write_ is called, and only while a change is pending.
 */
#include "platform/DeferredWrite.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

namespace orv {
namespace {
std::function<void(const QString &, const FileWriteFailure &)> &storeWriteFailureReport()
{
    static std::function<void(const QString &, const FileWriteFailure &)> report;
    return report;
}
} // namespace

void setStoreWriteFailureReport(std::function<void(const QString &path, const FileWriteFailure &why)> report)
{
    storeWriteFailureReport() = std::move(report);
}

DeferredWrite::DeferredWrite(QString path, std::function<bool(FileWriteFailure &)> write)
    : path_(std::move(path)), write_(std::move(write))
{
}

DeferredWrite::~DeferredWrite() = default;

void DeferredWrite::changed()
{
    unwritten_ = true;
    if (!QCoreApplication::instance()) {
        writeIfChanged();
        return;
    }
    if (flushQueued_)
        return;
    if (!flushTarget_)
        flushTarget_ = std::make_unique<QObject>();
    // A run of changes queues one flush; the flag is cleared before writing, so a change made
    // during the write queues another.
    flushQueued_ = true;
    QTimer::singleShot(0, flushTarget_.get(), [this] {
        flushQueued_ = false;
        writeIfChanged();
    });
}

bool DeferredWrite::flush()
{
    return writeIfChanged();
}

bool DeferredWrite::writeIfChanged()
{
    // A store set to never write keeps its change pending and marks the write failed, without
    // calling write_, counting a write or reporting.
    if (unwritten_ && neverWrite_) {
        lastWriteOk_ = false;
    } else if (unwritten_) {
        FileWriteFailure why;
        // A failure right after another one is not reported again; a success in between sets
        // lastWriteOk_ and re-arms the report.
        const bool failedBefore = !lastWriteOk_;
        const bool written = write_(why);
        lastWriteOk_ = written;
        unwritten_ = !written;
        ++fileWrites_;
        // The report may show a box, whose event loop may flush again or
        // even end this store: everything is settled before it.
        if (!written && !failedBefore && storeWriteFailureReport())
            storeWriteFailureReport()(path_, why);
        return written;
    }
    return lastWriteOk_;
}

} // namespace orv
