#pragma once

#include "platform/Sound.h"

#include <functional>
#include <memory>

class QSoundEffect;
class QTemporaryFile;

namespace orv {

// Plays wave files and wave data with Qt Multimedia. Without an output device
// nothing is attempted, so a machine with no sound (a build server) neither
// hangs nor crashes.
class QtSoundDevice : public SoundDevice {
  public:
    QtSoundDevice();
    ~QtSoundDevice() override;

    bool playFile(const QString &path, unsigned flags) override;
    bool playData(const QByteArray &wave, unsigned flags) override;
    int outputDeviceCount() const override;
    void beep() override;
    // The desktop's own bell, which only the window toolkit can ring.
    void setBell(std::function<void()> bell) { bell_ = std::move(bell); }

  private:
    bool busy() const;
    bool play(const QString &path, unsigned flags);
    bool waitUntilDone();

    std::function<void()> bell_;
    std::unique_ptr<QSoundEffect> effect_;
    std::unique_ptr<QTemporaryFile> dataFile_; // the wave data being played, kept until replaced
};

} // namespace orv
