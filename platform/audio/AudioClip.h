#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A decoded sound: interleaved 16-bit samples of one (both sides play it) or two
// channels at the clip's own rate.
class AudioClip {
public:
    // Channel counts other than 1 are taken as 2.
    AudioClip(std::vector<std::int16_t> samples, int sampleRate, int channels = 2);

    // Decodes an Ogg Vorbis file held in memory; null when the bytes are not a
    // readable Vorbis stream. A mono stream stays one channel; channels past the
    // second are dropped.
    static std::shared_ptr<const AudioClip> fromOggVorbis(const std::vector<std::uint8_t>& bytes);

    int getSampleRate() const { return _sampleRate; }
    int getChannelCount() const { return static_cast<int>(_channels); }
    std::size_t getFrameCount() const { return _samples.size() / _channels; }
    double getDuration() const { return static_cast<double>(getFrameCount()) / _sampleRate; }
    std::int16_t left(std::size_t frame) const { return _samples[frame * _channels]; }
    std::int16_t right(std::size_t frame) const { return _samples[frame * _channels + _channels - 1]; }

private:
    std::vector<std::int16_t> _samples;
    int _sampleRate;
    std::size_t _channels;
};

} // namespace platform
