#pragma once

#include <QByteArray>

namespace orv {

// What the sound module plays with. Qt Multimedia and libpulse, with the
// libraries they bring, take long to load, so they stay out of the program
// until the first sound: the module (built from platform/sound/) is loaded
// then and hands out one player through kSoundPlayerEntry.
//
// The player talks to the sound server on a thread of its own; a call here
// never waits on the server without a limit, so a hung or missing server
// costs the sounds and nothing else.
class SoundPlayer {
  public:
    // Stops the sound; the player's thread is waited for a limited time, and
    // left to the process's end when it is stuck in the sound server.
    virtual ~SoundPlayer() = default;
    // The output devices, -1 while they are not known. A call while none is
    // known (none counted yet, or none found) looks again for the sound
    // server, which may have been restarted, and waits a limited time for
    // the count.
    virtual int outputDeviceCount() const = 0;
    // A sound is playing, or about to.
    virtual bool busy() const = 0;
    // Stops the sound and lets go of its data.
    virtual void stop() = 0;
    // Plays wave data, stopping the sound before; with wait, returns once it
    // has ended (or has failed, or after a limit). False when it could not be
    // played: data that is no wave the player reads, no output device, or a
    // sound that had not begun when the wait ended. Without a device it
    // returns at once, but the player looks again for the sound server (one
    // that was restarted), and plays the sound if it finds one in time.
    virtual bool play(const QByteArray &wave, bool wait) = 0;
};

// The module's one exported function: extern "C" SoundPlayer *<name>(), a
// new player owned by the caller.
inline constexpr char kSoundPlayerEntry[] = "orvanta_create_sound_player";
using SoundPlayerEntry = SoundPlayer *(*)();

} // namespace orv
