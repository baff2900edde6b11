// The sound module: plays wave files with Qt Multimedia. Built as a module of
// its own and loaded on the first sound (platform/DesktopSound.cpp).

#include "platform/SoundPlayer.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace orv {
namespace {

// A synchronous sound never holds the program longer than this, even when the
// device stops reporting.
constexpr int kSyncLimitMs = 20000;

class QtSoundPlayer : public SoundPlayer {
  public:
    int outputDeviceCount() const override { return int(QMediaDevices::audioOutputs().size()); }

    bool busy() const override { return effect_ && (effect_->isPlaying() || loading()); }

    // A sound stopped while loading leaves its load running in Qt's loader
    // thread.
    bool loading() const override { return effect_ && effect_->status() == QSoundEffect::Loading; }

    void stop() override { effect_.reset(); }

    bool play(const QString &waveFile, bool wait) override
    {
        effect_ = std::make_unique<QSoundEffect>();
        // Qt keeps each sample by its address, and the sample of a sound
        // stopped while loading for good: an address used again (a file
        // name, a descriptor's number in /proc) would play that old sound.
        // Each play has an address of its own; a local file is read by its
        // path alone, whatever the query.
        QUrl source = QUrl::fromLocalFile(waveFile);
        source.setQuery(QString::number(++plays_));
        effect_->setSource(source);
        effect_->play();
        if (effect_->status() == QSoundEffect::Error)
            return false;
        return wait ? waitUntilDone() : true;
    }

  private:
    bool waitUntilDone()
    {
        QEventLoop loop;
        bool started = effect_->isPlaying();
        auto check = [&] {
            if (effect_->isPlaying())
                started = true;
            if (effect_->status() == QSoundEffect::Error || (started && !effect_->isPlaying()))
                loop.quit();
        };
        QObject::connect(effect_.get(), &QSoundEffect::playingChanged, &loop, check);
        QObject::connect(effect_.get(), &QSoundEffect::statusChanged, &loop, check);
        QTimer::singleShot(kSyncLimitMs, &loop, &QEventLoop::quit);
        check();
        if (effect_->status() != QSoundEffect::Error && (!started || effect_->isPlaying()))
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        return started && effect_->status() != QSoundEffect::Error;
    }

    std::unique_ptr<QSoundEffect> effect_;
    quint64 plays_ = 0;
};

} // namespace
} // namespace orv

extern "C" __attribute__((visibility("default"))) orv::SoundPlayer *orvanta_create_sound_player()
{
    return new orv::QtSoundPlayer;
}
