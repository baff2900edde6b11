#pragma once

#include "platform/Sound.h"

#include <functional>
#include <memory>

namespace orv {

class SoundPlayer;

// Plays wave files and wave data through the sound module (SoundPlayer.h),
// loaded on the first request that needs it. Without an output device, or
// without the module, nothing is attempted, so a machine with no sound (a
// build server) neither hangs nor crashes.
class DesktopSoundDevice : public SoundDevice {
  public:
    // moduleFile: the sound module to load; empty for the program's own
    // (programModule("orvanta_sound")).
    explicit DesktopSoundDevice(QString moduleFile = {});
    ~DesktopSoundDevice() override;

    bool playFile(const QString &path, unsigned flags) override;
    bool playData(const QByteArray &wave, unsigned flags) override;
    int outputDeviceCount() const override;
    void beep() override;
    // The desktop's own bell, which only the window toolkit can ring.
    void setBell(std::function<void()> bell) { bell_ = std::move(bell); }

  private:
    SoundPlayer *player() const;

    QString moduleFile_;
    std::function<void()> bell_;
    mutable bool loadTried_ = false;
    mutable std::unique_ptr<SoundPlayer> player_;
};

} // namespace orv
