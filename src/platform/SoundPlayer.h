#pragma once

#include <QString>

namespace orv {

// What the sound module plays with. Qt Multimedia and the sound server's
// libraries it brings take long to load, so they stay out of the program
// until the first sound: the module (built from platform/sound/) is loaded
// then and hands out one player through kSoundPlayerEntry.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual int outputDeviceCount() const = 0;
    // A sound is playing or still being loaded.
    virtual bool busy() const = 0;
    // The sound is still being loaded: its file may be read even after
    // stop(), by a load that cannot be called off.
    virtual bool loading() const = 0;
    // Stops the sound and lets go of the file it was playing.
    virtual void stop() = 0;
    // Plays a wave file; with wait, returns once it has ended (or has failed,
    // or after a limit). False when it could not be played. A name played
    // before may hold other data now (a descriptor's name in /proc comes
    // back): each play reads its file anew.
    virtual bool play(const QString &waveFile, bool wait) = 0;
};

// The module's one exported function: extern "C" SoundPlayer *<name>(), a
// new player owned by the caller.
inline constexpr char kSoundPlayerEntry[] = "orvanta_create_sound_player";
using SoundPlayerEntry = SoundPlayer *(*)();

} // namespace orv
