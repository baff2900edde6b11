#include "platform/DesktopSound.h"

#include "platform/InputFile.h"

#include <QAudioDevice>
#include <QDir>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

namespace orv {
namespace {
// A synchronous sound never holds the program longer than this, even when the
// device stops reporting.
constexpr int kSyncLimitMs = 20000;
// Event sounds last seconds; minutes of CD-quality sound stay below this.
constexpr qint64 kMaxWaveFileBytes = 64 << 20;
} // namespace

QtSoundDevice::QtSoundDevice() = default;
QtSoundDevice::~QtSoundDevice() = default;

int QtSoundDevice::outputDeviceCount() const
{
    return int(QMediaDevices::audioOutputs().size());
}

void QtSoundDevice::beep()
{
    if (bell_)
        bell_();
}

bool QtSoundDevice::busy() const
{
    return effect_ && (effect_->isPlaying() || effect_->status() == QSoundEffect::Loading);
}

bool QtSoundDevice::playFile(const QString &path, unsigned flags)
{
    if (flags & SND_PURGE) {
        if (effect_)
            effect_->stop();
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

bool QtSoundDevice::playData(const QByteArray &wave, unsigned flags)
{
    if (!wave.startsWith("RIFF") || outputDeviceCount() < 1)
        return false;
    if ((flags & SND_NOSTOP) && busy())
        return false;
    effect_.reset(); // let go of the old data file before it is replaced
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/orvanta-XXXXXX.wav"));
    if (!file->open() || file->write(wave) != wave.size() || !file->flush())
        return false;
    dataFile_ = std::move(file);
    return play(dataFile_->fileName(), flags);
}

bool QtSoundDevice::play(const QString &path, unsigned flags)
{
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
    if (effect_->status() == QSoundEffect::Error)
        return false;
    return (flags & SND_ASYNC) ? true : waitUntilDone();
}

bool QtSoundDevice::waitUntilDone()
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

} // namespace orv
