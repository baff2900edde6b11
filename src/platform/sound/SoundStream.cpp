#include "platform/sound/SoundStream.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace orv {
namespace {

std::optional<pa_sample_spec> sampleSpec(const QAudioFormat &format)
{
    pa_sample_spec spec{};
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
        spec.format = PA_SAMPLE_U8;
        break;
    case QAudioFormat::Int16:
        spec.format = PA_SAMPLE_S16NE;
        break;
    case QAudioFormat::Int32:
        spec.format = PA_SAMPLE_S32NE;
        break;
    case QAudioFormat::Float:
        spec.format = PA_SAMPLE_FLOAT32NE;
        break;
    default:
        return std::nullopt;
    }
    spec.rate = uint32_t(format.sampleRate());
    spec.channels = uint8_t(std::clamp(format.channelCount(), 0, 255));
    if (!pa_sample_spec_valid(&spec))
        return std::nullopt;
    return spec;
}

} // namespace

SoundStream::SoundStream(pa_context *context, const SoundRequest &request) : id_(request.id), samples_(request.samples)
{
    const qint64 lengthMs = soundLengthMs(request);
    hadTime_ = QDeadlineTimer(lengthMs);
    late_ = QDeadlineTimer(lengthMs + kLateMarginMs);
    const std::optional<pa_sample_spec> spec = sampleSpec(request.format);
    if (!spec)
        return;
    bytesPerSecond_ = qint64(pa_bytes_per_second(&*spec));
    stream_ = pa_stream_new(context, "Orvanta sound", &*spec, nullptr);
    // The server's own buffering, as a plain player asks for it: every
    // measure left to the server. Without measures the client library asks
    // for a quarter of a second, and a null sink that plays ahead then took
    // back most of a sound it had played early; with them the whole sound
    // waits in the server's queue and begins once it is drained.
    pa_buffer_attr serversOwn{};
    serversOwn.maxlength = serversOwn.tlength = serversOwn.prebuf = serversOwn.minreq = serversOwn.fragsize =
        std::uint32_t(-1);
    if (stream_ &&
        pa_stream_connect_playback(stream_, nullptr, &serversOwn, PA_STREAM_AUTO_TIMING_UPDATE, nullptr, nullptr) < 0) {
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
}

SoundStream::~SoundStream()
{
    disconnect();
    if (drain_)
        pa_operation_unref(drain_);
    if (stream_)
        pa_stream_unref(stream_);
}

void SoundStream::stop()
{
    stopped_ = true;
    disconnect();
}

void SoundStream::disconnect()
{
    // A stream the server is still making cannot be closed yet; once made,
    // it is closed once.
    if (!disconnected_ && stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY) {
        disconnected_ = true;
        pa_stream_disconnect(stream_);
    }
}

bool SoundStream::advance()
{
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY)
        return false;
    if (stopped_) {
        // Stopped while the server was still making it.
        disconnect();
        return false;
    }
    feed();
    notePlayed();
    return !std::exchange(began_, true);
}

bool SoundStream::over() const
{
    if (late_.hasExpired() || !stream_)
        return true;
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        return true;
    return !stopped_ && drain_ && pa_operation_get_state(drain_) != PA_OPERATION_RUNNING;
}

void SoundStream::feed()
{
    while (written_ < samples_.size()) {
        const size_t room = pa_stream_writable_size(stream_);
        if (room == 0 || room == size_t(-1))
            return;
        const size_t bytes = std::min(room, size_t(samples_.size() - written_));
        if (pa_stream_write(stream_, samples_.constData() + written_, bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        written_ += qsizetype(bytes);
    }
    // Drained, the server reports when it has played the sound to its end.
    if (!drain_)
        drain_ = pa_stream_drain(stream_, nullptr, nullptr);
}

void SoundStream::notePlayed()
{
    qint64 played = readIndex_;
    if (const pa_timing_info *timing = pa_stream_get_timing_info(stream_); timing && !timing->read_index_corrupt)
        played = timing->read_index;
    if (began_ && played <= readIndex_)
        return;
    // The sound began, or the server has played more of it: it is given
    // what it still takes and the margin.
    readIndex_ = played;
    const qint64 unplayed = std::max<qint64>(0, samples_.size() - played);
    late_ = QDeadlineTimer(bytesPerSecond_ > 0 ? unplayed * 1000 / bytesPerSecond_ + kLateMarginMs : kLateMarginMs);
}

} // namespace orv
