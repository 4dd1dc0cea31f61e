#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// A sound: interleaved 16-bit samples of one (both sides play it) or two channels at the
// clip's own rate. A clip streamed from Ogg Vorbis knows its length at once and decodes
// its frames as they are first reached (decodeThrough); the others are decoded whole.
class AudioClip {
public:
    // Channel counts other than 1 are taken as 2.
    AudioClip(std::vector<std::int16_t> samples, int sampleRate, int channels = 2);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Decodes an Ogg Vorbis file held in memory; null when the bytes are not a readable
    // Vorbis stream. A mono stream stays one channel; channels past the second are dropped.
    static std::shared_ptr<const AudioClip> fromOggVorbis(const std::vector<std::uint8_t>& bytes);
    // The same, decoded as it is played: null when the stream's headers cannot be read,
    // and frames past a damaged part of its body stay silent.
    static std::shared_ptr<const AudioClip> streamOggVorbis(std::vector<std::uint8_t> bytes);

    // Makes the first `frames` frames readable; any thread, before reading them.
    void decodeThrough(std::size_t frames) const;

    int getSampleRate() const { return _sampleRate; }
    int getChannelCount() const { return static_cast<int>(_channels); }
    std::size_t getFrameCount() const { return _samples.size() / _channels; }
    double getDuration() const { return static_cast<double>(getFrameCount()) / _sampleRate; }
    std::int16_t left(std::size_t frame) const { return _samples[frame * _channels]; }
    std::int16_t right(std::size_t frame) const { return _samples[frame * _channels + _channels - 1]; }

private:
    class VorbisStream;

    AudioClip(std::unique_ptr<VorbisStream> stream, std::size_t frames, int sampleRate, int channels);

    // Decoded as far as asked: the stream, until its last frame is in.
    mutable std::vector<std::int16_t> _samples;
    int _sampleRate;
    std::size_t _channels;
    mutable std::mutex _decoding;
    mutable std::unique_ptr<VorbisStream> _stream;
};

} // namespace platform
