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
// A server that stops playing (hung, or without a clock) keeps a stream no
// longer than this after what its last sound should have taken.
constexpr qint64 kLateMarginMs = 2000;

// How long the bytes of a format last.
qint64 microseconds(const QAudioFormat &format, qint64 bytes)
{
    const qint64 bytesPerSecond = qint64(format.bytesPerFrame()) * format.sampleRate();
    return bytesPerSecond > 0 ? bytes * 1000000 / bytesPerSecond : 0;
}

} // namespace

// Sounds' samples one after the other, then silence for as long as the
// stream asks. The stream plays until the server reports its sounds played
// and the stream is stopped; it never runs out of data: on running out, Qt's
// stream (6.4) asks the server to tell it when it has played out, and that
// answer, which stopping does not call off, would reach a stream already
// freed.
class SamplesThenSilence : public QIODevice {
  public:
    explicit SamplesThenSilence(const QAudioFormat &format)
        : silence_(format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0')
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<qint32>::max(); }

    // Queues samples after those still to be read; where they end, in bytes
    // from the stream's start.
    qint64 append(const QByteArray &samples)
    {
        samples_.remove(0, read_);
        read_ = 0;
        samples_ += samples;
        return handed_ + samples_.size();
    }

  protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 fromSamples = std::clamp<qint64>(samples_.size() - read_, 0, maxSize);
        std::memcpy(data, samples_.constData() + read_, size_t(fromSamples));
        std::memset(data + fromSamples, silence_, size_t(maxSize - fromSamples));
        read_ += fromSamples;
        handed_ += maxSize;
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

  private:
    QByteArray samples_;
    const char silence_;
    qint64 read_ = 0;
    qint64 handed_ = 0; // samples and silence
};

// A stream on the server, from its start to its close, and the sound it
// plays last.
struct SoundStream {
    explicit SoundStream(const QAudioFormat &format)
        : format(format), source(format), sink(QMediaDevices::defaultAudioOutput(), format)
    {
    }
    ~SoundStream() { sink.stop(); }

    // The request's sound plays after what the stream plays already.
    void add(const SoundRequest &request)
    {
        id = request.id;
        const qint64 playedUs = sink.processedUSecs();
        endUs = microseconds(format, source.append(request.samples));
        hadTime = QDeadlineTimer(microseconds(format, request.samples.size()) / 1000);
        late = QDeadlineTimer((endUs - playedUs) / 1000 + kLateMarginMs);
    }

    bool failed() const { return sink.error() != QAudio::NoError; }
    // The server has played the stream's sounds, or has failed, or is late.
    bool over() const
    {
        return (sink.state() == QAudio::StoppedState && failed()) || sink.processedUSecs() >= endUs ||
               late.hasExpired();
    }

    const QAudioFormat format;
    quint64 id = 0;
    qint64 endUs = 0;
    // Expires once the last sound has had the time to play.
    QDeadlineTimer hadTime;
    QDeadlineTimer late;
    SamplesThenSilence source;
    QAudioSink sink; // closed before its source goes
};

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
    // Requests replaced before this thread took them never play.
    tellSettled(request->id - 1);
    const bool sound = !request->samples.isEmpty();
    if (playing_ && playing_->hadTime.hasExpired() && !playing_->failed()) {
        // The sound has had the time to play, but a server that plays ahead
        // may not have played it yet, and would take back with its stream
        // what it had not: the stream stays until the server reports it
        // played, and a sound of its format follows on it, which also
        // spares the next sound a new stream's start.
        if (sound && playing_->format == request->format) {
            playing_->add(*request);
            tellStarted(request->id);
            return;
        }
        finishing_ = std::move(playing_);
    }
    // A sound still within its length is stopped for the next one.
    playing_.reset();
    // Devices come and go; the one to play on is asked for each sound.
    if (!sound || countDevices() < 1) {
        tellSettled(request->id);
        return;
    }
    begin(*request);
}

void Speaker::begin(const SoundRequest &request)
{
    playing_ = std::make_unique<SoundStream>(request.format);
    playing_->add(request);
    playing_->sink.start(&playing_->source);
    if (playing_->failed()) {
        playing_.reset();
        tellSettled(request.id);
        return;
    }
    if (!progress_) {
        progress_ = std::make_unique<QTimer>();
        progress_->setInterval(kProgressCheckMs);
        connect(progress_.get(), &QTimer::timeout, this, [this] { serve(CheckProgress); });
    }
    progress_->start();
    tellStarted(request.id);
}

void Speaker::checkProgress()
{
    if (finishing_ && finishing_->over())
        finishing_.reset();
    if (playing_ && playing_->over())
        closePlaying();
    if (!playing_ && !finishing_ && progress_)
        progress_->stop();
}

void Speaker::closePlaying()
{
    const quint64 id = playing_->id;
    playing_.reset();
    tellSettled(id);
}

void Speaker::tellStarted(quint64 id)
{
    const std::lock_guard lock(desk_->mutex);
    desk_->started = id;
}

void Speaker::tellSettled(quint64 id)
{
    const std::lock_guard lock(desk_->mutex);
    desk_->settled = std::max(desk_->settled, id);
    desk_->wakeWaiterIfSettled();
}

void Speaker::finish()
{
    finishing_.reset();
    if (playing_)
        closePlaying();
    progress_.reset();
    ended_ = true;
    QThread::currentThread()->quit();
}

} // namespace orv
