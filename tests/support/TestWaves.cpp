/*
 * Builds a PCM wave file in memory, little-endian throughout: a RIFF header, a 16-byte fmt chunk,
 * and a data chunk holding every sample of every frame.
 */
#include "support/TestWaves.h"

#include <QDataStream>

namespace orv::test {

QByteArray waveFile(const WaveForm &form, bool tone)
{
    // Two channels of 16 bits make 4 bytes a frame.
    const quint16 frameBytes = quint16(form.channels * form.bits / 8);
    const quint32 frames = quint32(form.rate * form.seconds);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows these 8 bytes: 36 bytes of headers plus the samples.
    out << quint32(36 + frames * frameBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(form.channels) << quint32(form.rate) << quint32(form.rate * frameBytes)
        << frameBytes << quint16(form.bits);
    out.writeRawData("data", 4);
    out << quint32(frames * frameBytes);
    constexpr qint16 kLoud = 12000;
    // frame * 200 / rate changes parity every rate / 200 frames; at 8000 Hz the level flips every
    // 40 frames, an 80-frame period.
    for (quint32 frame = 0; frame < frames; ++frame) {
        // 100 Hz, whatever the rate.
        const qint16 level = !tone ? 0 : (frame * 200 / quint32(form.rate)) % 2 ? kLoud : -kLoud;
        for (int channel = 0; channel < form.channels; ++channel) {
            // 8-bit samples are unsigned about 128, so ±12000 becomes 128 ± 46.
            if (form.bits == 8)
                out << quint8(128 + level / 256);
            else
                out << level;
        }
    }
    return file;
}

} // namespace orv::test
