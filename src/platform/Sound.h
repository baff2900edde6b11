#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

class Registry;

// Flags of a play request, with the values of the old sound API so stored
// flag sums keep their meaning.
enum SoundFlag : unsigned {
    SND_SYNC = 0x0000,
    SND_ASYNC = 0x0001,
    SND_NODEFAULT = 0x0002,
    SND_NOSTOP = 0x0010,
    SND_PURGE = 0x0040, // stops the sound that plays; nothing new is played
    SND_APPLICATION = 0x0080,
    SND_ALIAS = 0x10000,
    SND_FILENAME = 0x20000,
    SND_RESOURCE = 0x40004,
};

// The sound output. The desktop back end plays wave data through Qt
// Multimedia; tests use a recorder.
class SoundDevice {
  public:
    virtual ~SoundDevice() = default;
    // Plays a wave file; false when it cannot be played. With SND_NOSTOP a
    // sound that still plays is kept and the new one dropped (false).
    virtual bool playFile(const QString &path, unsigned flags) = 0;
    // Plays wave data carried by the program (a resource).
    virtual bool playData(const QByteArray &wave, unsigned flags) = 0;
    // -1 when it cannot be known (the sound system could not be loaded).
    virtual int outputDeviceCount() const = 0;
    // The short warning sound of a refused key or a cut title.
    virtual void beep() = 0;
};

// The application's sound scheme: the wave file the registry names for an
// event alias under HKEY_USERS\.Default\AppEvents\Schemes\Apps\Orvanta\<alias>\.current.
// Empty when the event has no sound.
QString eventSoundFile(const Registry &registry, const QString &alias);

} // namespace orv
