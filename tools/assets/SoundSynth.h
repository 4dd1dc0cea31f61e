#pragma once

#include "tools/assets/Manifest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// Short cues synthesised from notes: each note sweeps from its start to its end
// frequency over its length with a quick attack and a linear fade. Noise comes from
// a fixed-seed generator, so a sound is the same every time.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;

    // 16-bit mono samples; throws ManifestError for a bad wave or note.
    static std::vector<std::int16_t> synthesize(const SoundEntry& sound);
    // A PCM WAV file; false when it cannot be written.
    static bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples);
    // An Ogg Vorbis file (quality 0.5, fixed stream serial, so equal samples give equal
    // bytes); false when it cannot be encoded or written.
    static bool writeOggVorbis(const std::string& path, const std::vector<std::int16_t>& samples);
};

} // namespace assets
