#include "platform/sound/SoundThread.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace orv {
namespace {

// How often a sound whose data the stream has taken asks how far the server
// has played it.
constexpr int kTailCheckMs = 20;
// A server that stops playing (hung, or without a clock) keeps a sound's
// stream no longer than its rest and this.
constexpr qint64 kTailMarginMs = 1000;

} // namespace

void SoundDesk::wakeWaiterIfSettled()
{
    if (waiter && settled >= waitedFor)
        QMetaObject::invokeMethod(waiter, &QEventLoop::quit, Qt::QueuedConnection);
}

Speaker::Speaker(std::shared_ptr<SoundDesk> desk) : desk_(std::move(desk)) {}

Speaker::~Speaker() = default;

int Speaker::count()
{
    const int devices = int(QMediaDevices::audioOutputs().size());
    const std::lock_guard lock(desk_->mutex);
    desk_->devices = devices;
    desk_->counted.notify_all();
    return devices;
}

void Speaker::takeRequest()
{
    std::optional<SoundRequest> request;
    {
        const std::lock_guard lock(desk_->mutex);
        request.swap(desk_->pending);
        desk_->wakeSent = false;
    }
    if (!request)
        return;
    if (current_ != 0)
        settle(current_); // stopped for the next one
    {
        // Requests replaced before this thread took them never play.
        const std::lock_guard lock(desk_->mutex);
        desk_->settled = std::max(desk_->settled, request->id - 1);
        desk_->wakeWaiterIfSettled();
    }
    if (request->samples.isEmpty()) {
        settle(request->id);
        return;
    }
    // Devices come and go; the one to play on is asked for each sound.
    if (count() < 1) {
        settle(request->id);
        return;
    }
    begin(*request);
}

void Speaker::begin(const SoundRequest &request)
{
    current_ = request.id;
    samples_ = request.samples;
    durationUs_ = request.format.durationForBytes(qint32(samples_.size()));
    source_ = std::make_unique<QBuffer>(&samples_);
    source_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), request.format);
    const quint64 id = request.id;
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this, id] { sinkStateChanged(id); });
    sink_->start(source_.get());
    if (sink_->error() != QAudio::NoError) {
        settle(id);
        return;
    }
    const std::lock_guard lock(desk_->mutex);
    desk_->started = id;
}

void Speaker::sinkStateChanged(quint64 id)
{
    if (id != current_ || !sink_)
        return;
    if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        // Not from within the stream's own signal.
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                if (id == current_)
                    settle(id);
            },
            Qt::QueuedConnection);
        return;
    }
    if (sink_->state() != QAudio::IdleState || (tail_ && tail_->isActive()))
        return;
    // The stream has taken all the data, but the server still holds what it
    // has not played; a stream closed now would lose the sound's end.
    const qint64 restMs = std::max<qint64>(0, (durationUs_ - sink_->processedUSecs()) / 1000);
    tailEnds_ = QDeadlineTimer(restMs + kTailMarginMs);
    if (!tail_) {
        tail_ = std::make_unique<QTimer>();
        tail_->setInterval(kTailCheckMs);
        connect(tail_.get(), &QTimer::timeout, this, &Speaker::checkTail);
    }
    tail_->start();
}

void Speaker::checkTail()
{
    if (sink_ && (sink_->processedUSecs() >= durationUs_ || tailEnds_.hasExpired()))
        settle(current_);
}

void Speaker::settle(quint64 id)
{
    if (id == current_) {
        if (tail_)
            tail_->stop();
        if (sink_) {
            sink_->disconnect(this);
            sink_->stop();
        }
        sink_.reset();
        source_.reset();
        samples_.clear();
        current_ = 0;
    }
    const std::lock_guard lock(desk_->mutex);
    desk_->settled = std::max(desk_->settled, id);
    desk_->wakeWaiterIfSettled();
}

void Speaker::end()
{
    if (current_ != 0)
        settle(current_);
    tail_.reset();
    QThread::currentThread()->quit();
}

} // namespace orv
