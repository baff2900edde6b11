#include "platform/DeferredWrite.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

namespace orv {

DeferredWrite::DeferredWrite(std::function<bool()> write) : write_(std::move(write)) {}

DeferredWrite::~DeferredWrite() = default;

void DeferredWrite::changed()
{
    unwritten_ = true;
    if (!QCoreApplication::instance()) {
        flush();
        return;
    }
    if (flushQueued_)
        return;
    if (!flushTarget_)
        flushTarget_ = std::make_unique<QObject>();
    flushQueued_ = true;
    QTimer::singleShot(0, flushTarget_.get(), [this] {
        flushQueued_ = false;
        flush();
    });
}

bool DeferredWrite::flush()
{
    if (unwritten_ && neverWrite_) {
        lastWriteOk_ = false;
    } else if (unwritten_) {
        lastWriteOk_ = write_();
        unwritten_ = !lastWriteOk_;
        ++fileWrites_;
    }
    return lastWriteOk_;
}

} // namespace orv
