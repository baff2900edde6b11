/*
 * Plays the program's sounds, all switched by the evtsnds setting. PlayEventSound plays the
 * alias's file from the registry scheme, with no default beep. PlayWaveResource first plays the
 * WAVE resource from memory and only extracts it to a file when that fails. PlayFunSound needs
 * funws non-zero, takes the given number or a random one within the range set by funwsrs, and
 * plays only numbers 1 to 33, preferring the alternative folder. setFunSoundDraw replaces the
 * random draw.
 */
#include "common/EventSounds.h"

#include "common/CommonSettingsKeys.h"
#include "common/FileHelpers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"

#include <QRandomGenerator>

namespace orv {
namespace {

bool eventSoundsOn()
{
    // Only exactly 1 switches sounds on; "0", "2" or non-numeric text keeps them off.
    return commonkeys::readNumber(commonkeys::evtsnds) == 1;
}

std::function<qint64(qint64)> &funSoundDraw()
{
    static std::function<qint64(qint64)> draw;
    return draw;
}

qint64 drawFunSound(qint64 range)
{
    if (funSoundDraw())
        return funSoundDraw()(range);
    // bounded(range) yields 0 to range - 1, so the result runs from 1 to range; callers pass a
    // range of at least 1.
    return QRandomGenerator::global()->bounded(range) + 1;
}

// The range a random fun sound is drawn from, by the setting funwsrs.
qint64 funSoundRange(int funwsrs)
{
    // Setting 0 draws from exactly the 33 sounds, so every draw plays; setting 1 plays on 33 of
    // 148 draws; values past 3 are used as the range itself, for example 40 gives 1 to 40.
    switch (funwsrs) {
    case 0:
        return 33;
    case 1:
        return 148;
    case 2:
        return 512;
    case 3:
        return 2048;
    default:
        return funwsrs;
    }
}

// ASounds/AltSounds/funw<n>.wav when present, else ASounds/funw<n>.wav.
QString funSoundFile(int n)
{
    const QString name = QStringLiteral("funw%1.wav").arg(n);
    const QString alternative = platform::programFolder().path(QStringLiteral("ASounds/AltSounds/") + name);
    if (FileExists(alternative))
        return alternative;
    return platform::programFolder().path(QStringLiteral("ASounds/") + name);
}

} // namespace

long PlayEventSound(const QString &alias, int wait)
{
    if (!eventSoundsOn())
        return 1;
    const QString file = eventSoundFile(platform::registry(), alias);
    if (file.isEmpty())
        return 0; // an event without a sound stays silent, no default beep
    // wait 0 plays asynchronously and any other value synchronously.
    const unsigned flags = SND_APPLICATION | SND_NODEFAULT | (wait == 0 ? SND_ASYNC : SND_SYNC);
    return platform::sound().playFile(toSlashes(file), flags) ? 1 : 0;
}

void PlayWaveResource(int resourceId, const QString &fileName, unsigned flags, int mode)
{
    if (!eventSoundsOn())
        return;
    // When the resource is missing or fails to play, it falls through to writing it to a file.
    if (const auto wave = resourceData(resourceId, QStringLiteral("WAVE"));
        wave && platform::sound().playData(*wave, flags | SND_RESOURCE))
        return;
    const QString path = platform::programFolder().path(fileName);
    // A non-zero result from the extraction ends without playing.
    if (ExtractResource(resourceId, QStringLiteral("WAVE"), path) != 0)
        return;
    // Mode 1 passes SND_NODEFAULT alone, without SND_ASYNC, so the play is synchronous.
    platform::sound().playFile(path, mode == 1 ? unsigned(SND_NODEFAULT) : flags);
}

void PlayFunSound(std::optional<int> soundNo)
{
    const int funws = commonkeys::readNumber(commonkeys::funws);
    // funws 0 silences fun sounds, even an explicit soundNo.
    if (funws == 0)
        return;
    qint64 n = 0;
    if (soundNo) {
        n = *soundNo;
    } else {
        // A range below 1 (a stored negative value) has nothing to draw from.
        const qint64 range = funSoundRange(commonkeys::readNumber(commonkeys::funwsrs));
        if (range < 1)
            return;
        n = drawFunSound(range);
    }
    // An explicit number outside 1 to 33 is also dropped; the random draw has already happened
    // before event sounds are checked.
    if (!eventSoundsOn() || n < 1 || n > kFunSoundCount)
        return;
    unsigned flags = SND_ASYNC | SND_NODEFAULT;
    // With any funws other than 1, SND_NOSTOP leaves a sound that is still playing uncut.
    if (funws != 1)
        flags |= SND_NOSTOP;
    platform::sound().playFile(funSoundFile(int(n)), flags);
}

void setFunSoundDraw(std::function<qint64(qint64)> draw)
{
    funSoundDraw() = std::move(draw);
}

} // namespace orv
