#include "platform/sound/SoundThread.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <limits>

namespace orv {
namespace {

// How often a playing sound asks how far the server has played it.
constexpr int kProgressCheckMs = 20;
// A server that stops playing (hung, or without a clock) keeps a sound's
// stream no longer than the sound's length and this.
constexpr qint64 kLateMarginMs = 2000;

// A sound's samples, then silence for as long as the stream asks. The stream
// plays until the server reports the sound played and the stream is
// stopped; it never runs out of data: on running out, Qt's stream (6.4)
// asks the server to tell it when it has played out, and that answer, which
// stopping does not call off, would reach a stream already freed.
class SamplesThenSilence : public QIODevice {
  public:
    SamplesThenSilence(QByteArray samples, const QAudioFormat &format)
        : samples_(std::move(samples)), silence_(format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0')
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<qint32>::max(); }

  protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 fromSamples = std::clamp<qint64>(samples_.size() - read_, 0, maxSize);
        std::memcpy(data, samples_.constData() + read_, size_t(fromSamples));
        std::memset(data + fromSamples, silence_, size_t(maxSize - fromSamples));
        read_ += fromSamples;
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

  private:
    const QByteArray samples_;
    const char silence_;
    qint64 read_ = 0;
};

} // namespace

void SoundDesk::wakeWaiterIfSettled()
{
    if (waiter && settled >= waitedFor)
        QMetaObject::invokeMethod(waiter, &QEventLoop::quit, Qt::QueuedConnection);
}

Speaker::Speaker(std::shared_ptr<SoundDesk> desk) : desk_(std::move(desk)) {}

Speaker::~Speaker() = default;

void Speaker::serve(Work work)
{
    waiting_ |= work;
    if (serving_)
        return; // the work under way takes it when it is over
    serving_ = true;
    while (waiting_ != 0 && !ended_) {
        // The end comes first: a sound asked for before it would only be
        // stopped at once.
        const Work next = (waiting_ & End)           ? End
                          : (waiting_ & Count)       ? Count
                          : (waiting_ & TakeRequest) ? TakeRequest
                                                     : CheckProgress;
        waiting_ &= ~unsigned(next);
        switch (next) {
        case Count:
            countDevices();
            break;
        case TakeRequest:
            carryOutRequest();
            break;
        case CheckProgress:
            checkProgress();
            break;
        case End:
            finish();
            break;
        }
    }
    serving_ = false;
}

int Speaker::countDevices()
{
    const int devices = int(QMediaDevices::audioOutputs().size());
    const std::lock_guard lock(desk_->mutex);
    desk_->devices = devices;
    desk_->counted.notify_all();
    return devices;
}

void Speaker::carryOutRequest()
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
    if (countDevices() < 1) {
        settle(request->id);
        return;
    }
    begin(*request);
}

void Speaker::begin(const SoundRequest &request)
{
    current_ = request.id;
    durationUs_ = request.format.durationForBytes(qint32(request.samples.size()));
    ends_ = QDeadlineTimer(durationUs_ / 1000 + kLateMarginMs);
    source_ = std::make_unique<SamplesThenSilence>(request.samples, request.format);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), request.format);
    sink_->start(source_.get());
    if (sink_->error() != QAudio::NoError) {
        settle(current_);
        return;
    }
    if (!progress_) {
        progress_ = std::make_unique<QTimer>();
        progress_->setInterval(kProgressCheckMs);
        connect(progress_.get(), &QTimer::timeout, this, [this] { serve(CheckProgress); });
    }
    progress_->start();
    const std::lock_guard lock(desk_->mutex);
    desk_->started = current_;
}

void Speaker::checkProgress()
{
    if (current_ == 0)
        return; // the sound was settled while the check waited
    const bool failed = sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError;
    if (failed || sink_->processedUSecs() >= durationUs_ || ends_.hasExpired())
        settle(current_);
}

void Speaker::settle(quint64 id)
{
    if (id == current_) {
        if (progress_)
            progress_->stop();
        if (sink_)
            sink_->stop();
        sink_.reset();
        source_.reset();
        current_ = 0;
    }
    const std::lock_guard lock(desk_->mutex);
    desk_->settled = std::max(desk_->settled, id);
    desk_->wakeWaiterIfSettled();
}

void Speaker::finish()
{
    if (current_ != 0)
        settle(current_);
    progress_.reset();
    ended_ = true;
    QThread::currentThread()->quit();
}

} // namespace orv
