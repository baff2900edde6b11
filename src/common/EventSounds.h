#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace orv {

// Plays the application sound event alias (its wave file in the program's
// sound scheme) when event sounds are on; asynchronously when wait is 0.
// Returns 1 when sounds are off, so that a caller plays a fallback only when
// the event really failed; otherwise 1 when a sound played and 0 when not.
long PlayEventSound(const QString &alias, int wait);

// Plays the program's WAVE resource; when that fails, writes it to
// <program folder>/fileName and plays the file: synchronously when mode is 1,
// else with flags (SoundFlag values).
void PlayWaveResource(int resourceId, const QString &fileName, unsigned flags, int mode);

// Fun sounds are numbered 1 to 33.
inline constexpr int kFunSoundCount = 33;

// Plays fun sound soundNo, or one drawn at random from 1 to the range (most
// draws of the larger ranges name no sound and stay silent). A sound that
// still plays is not cut off unless fun sounds are set to 1.
void PlayFunSound(std::optional<int> soundNo = std::nullopt);

// The random draw: a number from 1 to range. An empty function restores the
// program's random generator.
void setFunSoundDraw(std::function<qint64(qint64 range)> draw);

} // namespace orv
