#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A decoded sound: interleaved stereo 16-bit samples at the clip's own rate.
class AudioClip {
public:
    AudioClip(std::vector<std::int16_t> samples, int sampleRate);

    // Decodes an Ogg Vorbis file held in memory; null when the bytes are not a
    // readable Vorbis stream. Mono streams are duplicated to both channels and
    // channels past the second are dropped.
    static std::shared_ptr<const AudioClip> fromOggVorbis(const std::vector<std::uint8_t>& bytes);

    int getSampleRate() const { return _sampleRate; }
    std::size_t getFrameCount() const { return _samples.size() / 2; }
    double getDuration() const { return static_cast<double>(getFrameCount()) / _sampleRate; }
    std::int16_t left(std::size_t frame) const { return _samples[frame * 2]; }
    std::int16_t right(std::size_t frame) const { return _samples[frame * 2 + 1]; }

private:
    std::vector<std::int16_t> _samples;
    int _sampleRate;
};

} // namespace platform
