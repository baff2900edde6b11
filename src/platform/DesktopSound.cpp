#include "platform/DesktopSound.h"

#include "platform/InputFile.h"
#include "platform/LoadedLibrary.h"
#include "platform/SoundPlayer.h"

#include <QFile>

#include <sys/mman.h>
#include <unistd.h>

namespace orv {
namespace {
// Event sounds last seconds; minutes of CD-quality sound stay below this.
constexpr qint64 kMaxWaveFileBytes = 64 << 20;

// A file in memory holding wave, without a name in any folder; -1 when none
// could be made.
int unnamedWaveFile(const QByteArray &wave)
{
    const int fd = ::memfd_create("orvanta-sound", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    QFile file;
    if (file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && file.write(wave) == wave.size() &&
        file.flush())
        return fd;
    ::close(fd);
    return -1;
}
} // namespace

DesktopSoundDevice::DesktopSoundDevice(QString moduleFile)
    : moduleFile_(moduleFile.isEmpty() ? programModule(QStringLiteral("orvanta_sound")) : std::move(moduleFile))
{
}

DesktopSoundDevice::~DesktopSoundDevice()
{
    replaceDataFile(-1);
    for (const int fd : loadingDataFiles_)
        ::close(fd);
}

void DesktopSoundDevice::stopPlayer()
{
    if (!player_)
        return;
    // A load that has begun runs on in the player after the stop and opens
    // the data file by its name in /proc. Closed now, the number could name
    // another file by then (a pipe would stop every later sound), so the file
    // stays open, as long as the device: nothing tells when the load ends,
    // and the player holds the loaded sound's data for as long anyway.
    if (player_->loading() && dataFile_ >= 0) {
        loadingDataFiles_.push_back(dataFile_);
        dataFile_ = -1;
    }
    player_->stop();
}

void DesktopSoundDevice::replaceDataFile(int fd)
{
    if (dataFile_ >= 0)
        ::close(dataFile_);
    dataFile_ = fd;
}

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
        stopPlayer();
        return true;
    }
    if (outputDeviceCount() < 1)
        return false;
    // The user's sound file is read once through InputFile and played from
    // the program's own copy: a pipe, a device or a file far too long for a
    // sound never reaches the player.
    const std::optional<QByteArray> wave = InputFile(path, kMaxWaveFileBytes).readAll();
    return wave && playData(*wave, flags);
}

bool DesktopSoundDevice::playData(const QByteArray &wave, unsigned flags)
{
    if (!wave.startsWith("RIFF") || outputDeviceCount() < 1)
        return false;
    if ((flags & SND_NOSTOP) && player_->busy())
        return false;
    stopPlayer(); // let go of the old data file before it is replaced
    // The player reads the data through the descriptor's name in /proc.
    // Named in no folder, the copy goes with the program however it ends (a
    // kill, a second signal during the exit, a crash), where a file in the
    // temporary folder would stay for good. The number comes back once the
    // old file is closed; the player gives each play an address of its own
    // all the same (SoundPlayer::play).
    const int fd = unnamedWaveFile(wave);
    if (fd < 0)
        return false;
    replaceDataFile(fd);
    return player_->play(QStringLiteral("/proc/self/fd/%1").arg(fd), !(flags & SND_ASYNC));
}

} // namespace orv
