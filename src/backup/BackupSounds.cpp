/*
 * Plays the backup or restore event sound and falls back to the program's wave resource, played
 * asynchronously with no default sound, when the event call returns 0.
 */
#include "backup/BackupSounds.h"

#include "common/EventSounds.h"
#include "platform/Sound.h"

#include <QString>

namespace orv {
namespace {

void playBackupEventWithFallback(const char *alias)
{
    constexpr int kBackupWave = 502;
    if (PlayEventSound(QLatin1String(alias), 0) == 0)
        PlayWaveResource(kBackupWave, QLatin1String(kBackupWaveFile), SND_NODEFAULT | SND_ASYNC, 0);
}

} // namespace

void PlayBackupSound()
{
    playBackupEventWithFallback("BackingUp");
}

void PlayRestoreSound()
{
    playBackupEventWithFallback("RestoreBackUp");
}

} // namespace orv
