#include "platform/DesktopSound.h"

#include "platform/InputFile.h"
#include "platform/LoadedLibrary.h"
#include "platform/SoundPlayer.h"

namespace orv {
namespace {
// Event sounds last seconds; minutes of CD-quality sound stay below this.
constexpr qint64 kMaxWaveFileBytes = 64 << 20;
} // namespace

DesktopSoundDevice::DesktopSoundDevice(QString moduleFile)
    : moduleFile_(moduleFile.isEmpty() ? programModule(QStringLiteral("orvanta_sound")) : std::move(moduleFile))
{
}

DesktopSoundDevice::~DesktopSoundDevice() = default;

SoundPlayer *DesktopSoundDevice::player() const
{
    if (loadTried_)
        return player_.get();
    loadTried_ = true;
    QString failure;
    const auto entry = moduleEntry<SoundPlayerEntry>(moduleFile_, kSoundPlayerEntry, failure);
    if (!entry)
        return nullptr; // why went to the module failure report
    player_.reset(entry());
    return player_.get();
}

int DesktopSoundDevice::outputDeviceCount() const
{
    SoundPlayer *sound = player();
    return sound ? sound->outputDeviceCount() : -1;
}

void DesktopSoundDevice::beep()
{
    if (bell_)
        bell_();
}

bool DesktopSoundDevice::playFile(const QString &path, unsigned flags)
{
    if (flags & SND_PURGE) {
        if (player_)
            player_->stop();
        return true;
    }
    if (!player())
        return false;
    // The user's sound file is read once through InputFile and its data
    // handed to the player: a pipe, a device or a file far too long for a
    // sound never reaches it.
    const std::optional<QByteArray> wave = InputFile(path, kMaxWaveFileBytes).readAll();
    return wave && playData(*wave, flags);
}

bool DesktopSoundDevice::playData(const QByteArray &wave, unsigned flags)
{
    if (!wave.startsWith("RIFF"))
        return false;
    SoundPlayer *sound = player();
    if (!sound)
        return false;
    if ((flags & SND_NOSTOP) && sound->busy())
        return false;
    // The player holds the sound's data in memory only: no file of it is
    // left behind, however the program ends.
    return sound->play(wave, !(flags & SND_ASYNC));
}

} // namespace orv
