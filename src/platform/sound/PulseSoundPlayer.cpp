// The sound module: plays wave data on the PulseAudio server. Built as a
// module of its own and loaded on the first sound (platform/DesktopSound.cpp).

#include "platform/SoundPlayer.h"
#include "platform/sound/SoundStream.h"
#include "platform/sound/SoundThread.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWaveDecoder>
#include <QtGlobal>

#include <chrono>
#include <memory>
#include <utility>

namespace orv {
namespace {

// A count of the devices may connect to the sound server, which takes a
// moment; one that does not answer is waited for no longer than this.
constexpr std::chrono::milliseconds kCountLimit{2000};
// The sound thread ends within this at the player's end, or is left.
constexpr int kEndLimitMs = 2000;

class PulseSoundPlayer : public SoundPlayer {
  public:
    PulseSoundPlayer() : desk_(std::make_shared<SoundDesk>())
    {
        // The thread owns its speaker, so that a thread left at the end
        // keeps what it works with.
        thread_.reset(QThread::create([speaker = std::make_shared<Speaker>(desk_)] { speaker->run(); }));
        thread_->setObjectName(QStringLiteral("orvanta sound"));
        thread_->start();
    }

    ~PulseSoundPlayer() override
    {
        {
            const std::lock_guard lock(desk_->mutex);
            desk_->endAsked = true;
            desk_->wakeSpeaker();
        }
        if (thread_->wait(QDeadlineTimer(kEndLimitMs)))
            return;
        // A thread that does not end cannot be ended; it and its objects go
        // with the process.
        qWarning("The sound thread did not end.");
        (void)thread_.release();
    }

    int outputDeviceCount() const override
    {
        std::unique_lock lock(desk_->mutex);
        // A count that found devices follows the server by itself. Without
        // one the sound thread looks again (the server may have been
        // restarted), as a sound does, and the count waits for what it
        // finds; a server that let an earlier count go unanswered is not
        // waited for again.
        if (desk_->devices > 0 || desk_->countsAnswered < desk_->countsAsked)
            return desk_->devices;
        const quint64 asked = ++desk_->countsAsked;
        desk_->wakeSpeaker();
        desk_->counted.wait_for(lock, kCountLimit, [&] { return desk_->countsAnswered >= asked; });
        return desk_->devices;
    }

    bool busy() const override
    {
        const std::lock_guard lock(desk_->mutex);
        return lastPlay_ > lastStop_ && desk_->settled < lastPlay_;
    }

    void stop() override
    {
        lastStop_ = ++lastRequest_;
        post({lastStop_, {}, {}});
    }

    bool play(const QByteArray &wave, bool wait) override
    {
        // The wave is read here, so that what cannot be played is known at
        // once; only its samples go to the sound thread.
        QBuffer file;
        file.setData(wave);
        file.open(QIODevice::ReadOnly);
        QWaveDecoder decoder(&file);
        if (!decoder.open(QIODevice::ReadOnly) || !decoder.audioFormat().isValid())
            return false;
        SoundRequest request{++lastRequest_, decoder.readAll(), decoder.audioFormat()};
        bool noDevice = false;
        {
            const std::lock_guard lock(desk_->mutex);
            noDevice = desk_->devices == 0;
        }
        lastPlay_ = request.id;
        // A synchronous sound holds the program no longer than the sound
        // thread would keep it.
        const qint64 limitMs = soundLengthMs(request) + kLateMarginMs;
        // Without a device the sound still goes to the sound thread, which
        // looks again for a server that went (it may have been restarted),
        // but it is told as failed at once: nothing waits for that look.
        post(std::move(request));
        if (noDevice)
            return false;
        return !wait || waitUntilOver(lastPlay_, limitMs);
    }

  private:
    void post(SoundRequest request)
    {
        const std::lock_guard lock(desk_->mutex);
        desk_->pending = std::move(request);
        desk_->wakeSpeaker();
    }

    // Waits, the program's timers and signals still served, until the sound
    // of request id is over or limitMs have passed; whether it began to play.
    bool waitUntilOver(quint64 id, qint64 limitMs)
    {
        QEventLoop loop;
        QEventLoop *outerWaiter = nullptr;
        quint64 outerId = 0;
        {
            const std::lock_guard lock(desk_->mutex);
            if (desk_->settled >= id)
                return desk_->started >= id;
            outerWaiter = std::exchange(desk_->waiter, &loop);
            outerId = std::exchange(desk_->waitedFor, id);
        }
        QTimer::singleShot(std::chrono::milliseconds(limitMs), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        const std::lock_guard lock(desk_->mutex);
        // A wait begun from within another hands it back.
        desk_->waiter = outerWaiter;
        desk_->waitedFor = outerId;
        desk_->wakeWaiterIfSettled();
        return desk_->started >= id;
    }

    std::shared_ptr<SoundDesk> desk_;
    std::unique_ptr<QThread> thread_;
    quint64 lastRequest_ = 0;
    quint64 lastPlay_ = 0;
    quint64 lastStop_ = 0;
};

} // namespace
} // namespace orv

extern "C" __attribute__((visibility("default"))) orv::SoundPlayer *orvanta_create_sound_player()
{
    return new orv::PulseSoundPlayer;
}
