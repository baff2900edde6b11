#pragma once

#include "platform/sound/SoundThread.h"

#include <QDeadlineTimer>

struct pa_context;
struct pa_operation;
struct pa_stream;

namespace orv {

// A server that stops playing (hung, stopped, or without a clock) keeps a
// sound no longer than this after what it should still take.
inline constexpr qint64 kLateMarginMs = 2000;
// How long a new sound waits for a newer request that replaces it.
inline constexpr qint64 kNewSoundHoldMs = 40;

// How long a request's sound lasts.
inline qint64 soundLengthMs(const SoundRequest &request)
{
    return request.format.durationForBytes(qint32(request.samples.size())) / 1000;
}

// One sound on the sound server, in a stream of its own from its start to
// its end, as a plain player plays it: its samples go as the server asks for
// them, the stream is drained once all are written, and it is over when the
// server reports them played. Closing it touches no other sound. Every
// state is read from the library; none of its calls come back here.
class SoundStream {
  public:
    // A stream on the context; failed() at once when the server cannot play
    // the format.
    SoundStream(pa_context *context, const SoundRequest &request);
    // Closes the stream, whatever of its sound the server has played.
    ~SoundStream();
    SoundStream(const SoundStream &) = delete;
    SoundStream &operator=(const SoundStream &) = delete;

    quint64 id() const { return id_; }
    // Stops the sound: its stream goes at once, or as soon as the server
    // has made it.
    void stop();
    // Feeds the server what it asks for, drains once all is written, and
    // notes how far it has played; true when the sound began to play since
    // the last call.
    bool advance();
    // The server has played the sound (or has let go of a stopped one), or
    // has failed, or is late.
    bool over() const;
    // The sound has had the time to play since it was asked for.
    bool hadTime() const { return hadTime_.hasExpired(); }
    // When the sound is given up unless the server reports progress.
    const QDeadlineTimer &late() const { return late_; }

  private:
    void disconnect();
    void feed();
    void notePlayed();

    const quint64 id_;
    const QByteArray samples_;
    qsizetype written_ = 0;
    qint64 bytesPerSecond_ = 0;
    pa_stream *stream_ = nullptr;
    pa_operation *drain_ = nullptr;
    bool began_ = false;
    bool stopped_ = false;
    bool disconnected_ = false;
    qint64 readIndex_ = 0;
    QDeadlineTimer hadTime_;
    QDeadlineTimer late_;
};

} // namespace orv
