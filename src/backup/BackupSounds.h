#pragma once

namespace orv {

// The event sounds of a backup and a restore; where the sound scheme has none
// (or it cannot play), the program's own short wave plays instead.
void PlayBackupSound();
void PlayRestoreSound();

// The file the program's own wave is written to when it cannot be played
// from memory; the backup window deletes it when it closes.
inline constexpr char kBackupWaveFile[] = "tmpBup.wav";

} // namespace orv
