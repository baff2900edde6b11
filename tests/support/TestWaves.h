#pragma once

#include <QByteArray>

namespace orv::test {

// The form of a wave of PCM samples.
struct WaveForm {
    int rate;
    int channels;
    int bits; // 8 or 16
    double seconds;
};

// A wave file of silence, or of a square tone whose every sample stands far
// from silence, so that what of it was played can be counted.
QByteArray waveFile(const WaveForm &form, bool tone = false);

} // namespace orv::test
