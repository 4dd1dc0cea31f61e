/*
 * Decodes Ogg Vorbis data held in memory into 16-bit samples, either all at once or bit by bit as
 * frames are asked for. A stream object owns the encoded bytes, which libvorbisfile reads through
 * the callbacks below, and writes into the clip's sample buffer, sized for the whole length at the
 * start. The clip drops the stream once it has ended or failed, and later requests then do
 * nothing. A mutex guards the stream and the decoding into the buffer.
 */
#include "platform/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Read position over the undecoded bytes, for libvorbisfile's callbacks.
struct MemoryReader {
    std::vector<std::uint8_t> bytes;
    // Never beyond bytes.size(), as readMemory() subtracts it without a sign; seekMemory() refuses
    // targets outside the data.
    std::size_t position = 0;
};

// Follows fread: it copies whole items only and returns their number. With 10 bytes left and items
// of 4 bytes, a request for 5 copies 2 items, or 8 bytes. At the end it returns 0.
std::size_t readMemory(void* destination, std::size_t size, std::size_t count, void* source)
{
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) {
        return 0;
    }
    std::size_t available = reader->bytes.size() - reader->position;
    std::size_t items = std::min(count, available / size);
    if (items == 0) {
        return 0;
    }
    std::memcpy(destination, reader->bytes.data() + reader->position, items * size);
    reader->position += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence)
{
    auto* reader = static_cast<MemoryReader*>(source);
    auto size = static_cast<ogg_int64_t>(reader->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(reader->position);
    } else if (whence == SEEK_END) {
        base = size;
    } else if (whence != SEEK_SET) {
        return -1;
    }
    ogg_int64_t target = base + offset;
    // The end itself is a valid target, which libvorbisfile uses to learn the length. A refused
    // seek leaves the position as it was.
    if (target < 0 || target > size) {
        return -1;
    }
    reader->position = static_cast<std::size_t>(target);
    return 0;
}

long tellMemory(void* source)
{
    return static_cast<long>(static_cast<MemoryReader*>(source)->position);
}

} // namespace

// An open Vorbis stream and how far it has been decoded.
class AudioClip::VorbisStream {
public:
    explicit VorbisStream(std::vector<std::uint8_t> bytes) { _reader.bytes = std::move(bytes); }
    ~VorbisStream()
    {
        // Only a file that was opened successfully may be cleared.
        if (_open) {
            ov_clear(&_file);
        }
    }
    // The opened file keeps a pointer to _reader, so a copy would read through the other object's
    // reader.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // False unless the headers are readable and every chained part has the first one's rate.
    bool open()
    {
        // There is no close callback, because the bytes belong to _reader and go with it.
        ov_callbacks callbacks {readMemory, seekMemory, nullptr, tellMemory};
        _open = ov_open_callbacks(&_reader, &_file, nullptr, 0, callbacks) == 0;
        if (!_open) {
            return false;
        }
        const vorbis_info* first = ov_info(&_file, -1);
        if (first == nullptr || first->channels < 1 || first->rate <= 0 || ov_pcm_total(&_file, -1) < 0) {
            return false;
        }
        _rate = first->rate;
        // One channel only when every chained stream is mono.
        for (long link = 0; link < ov_streams(&_file); ++link) {
            const vorbis_info* info = ov_info(&_file, static_cast<int>(link));
            if (info == nullptr || info->rate != _rate) {
                return false;
            }
            if (info->channels != 1) {
                // One part that is not mono makes the whole output stereo; mono parts are then
                // written to both sides.
                _outputChannels = 2;
            }
        }
        return true;
    }

    int sampleRate() const { return static_cast<int>(_rate); }
    int outputChannels() const { return static_cast<int>(_outputChannels); }
    std::size_t frames() { return static_cast<std::size_t>(ov_pcm_total(&_file, -1)); }
    bool failed() const { return _failed; }
    std::size_t decodedFrames() const { return _decodedFrames; }

    // Decodes into `samples` (room for every frame) until `frames` frames are in; true once
    // the stream has ended or failed, so that nothing more comes of it.
    bool decodeThrough(std::size_t frames, std::vector<std::int16_t>& samples)
    {
        const std::size_t capacity = samples.size() / _outputChannels;
        // Asking for more frames than the buffer holds means decoding to its end.
        frames = std::min(frames, capacity);
        while (_decodedFrames < frames) {
            int section = 0;
            // Asks for little-endian, 2-byte, signed samples. The call returns a number of bytes
            // and may give far less than the buffer holds, hence the loop.
            const long got = ov_read(&_file, reinterpret_cast<char*>(_buffer.data()),
                                     static_cast<int>(_buffer.size() * sizeof(std::int16_t)), 0, 2, 1, &section);
            // A gap in the data is not the end; the next read goes on behind it.
            if (got == OV_HOLE) {
                continue;
            }
            if (got <= 0) {
                // Zero is the regular end of the stream, a negative value an error.
                _failed = got < 0;
                return true;
            }
            // Looked up for each block, since the parts of a chained stream may differ in their
            // channels.
            const vorbis_info* info = ov_info(&_file, section);
            if (info == nullptr || info->channels < 1) {
                _failed = true;
                return true;
            }
            const auto channels = static_cast<std::size_t>(info->channels);
            // 4096 bytes of stereo are 4096 / (2 * 2) = 1024 frames. The second limit keeps a
            // stream that yields more than its stated length from writing past the buffer.
            const std::size_t gotFrames =
                std::min(static_cast<std::size_t>(got) / (sizeof(std::int16_t) * channels), capacity - _decodedFrames);
            std::int16_t* out = samples.data() + _decodedFrames * _outputChannels;
            for (std::size_t frame = 0; frame < gotFrames; ++frame) {
                // Steps by the source's channels; of more than two, only the first two are used.
                const std::int16_t* first = _buffer.data() + frame * channels;
                *out++ = first[0];
                if (_outputChannels == 2) {
                    *out++ = channels > 1 ? first[1] : first[0];
                }
            }
            _decodedFrames += gotFrames;
        }
        // A full buffer counts as finished too, so the stream can be dropped without another read.
        return _decodedFrames >= capacity;
    }

private:
    MemoryReader _reader;
    OggVorbis_File _file {};
    bool _open = false;
    long _rate = 0;
    std::size_t _outputChannels = 1;
    std::size_t _decodedFrames = 0;
    bool _failed = false;
    std::vector<std::int16_t> _buffer = std::vector<std::int16_t>(8192);
};

AudioClip::AudioClip(std::vector<std::int16_t> samples, int sampleRate, int channels)
    : _samples(std::move(samples)), _sampleRate(sampleRate), _channels(channels == 1 ? 1 : 2)
{
    // Cuts an incomplete last frame: 5 samples of stereo become 4.
    _samples.resize(_samples.size() - _samples.size() % _channels);
}

// The buffer gets its full size here, filled with zeros, so decoding never has to move it, and
// frames not yet decoded are silence.
AudioClip::AudioClip(std::unique_ptr<VorbisStream> stream, std::size_t frames, int sampleRate, int channels)
    : _samples(frames * static_cast<std::size_t>(channels)), _sampleRate(sampleRate),
      _channels(static_cast<std::size_t>(channels)), _stream(std::move(stream))
{
}

AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::streamOggVorbis(std::vector<std::uint8_t> bytes)
{
    auto stream = std::make_unique<VorbisStream>(std::move(bytes));
    if (!stream->open()) {
        return nullptr;
    }
    // These are read before the stream is moved, because the order in which the arguments of one
    // call are evaluated is not fixed.
    const std::size_t frames = stream->frames();
    const int sampleRate = stream->sampleRate();
    const int channels = stream->outputChannels();
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(stream), frames, sampleRate, channels));
}

std::shared_ptr<const AudioClip> AudioClip::fromOggVorbis(const std::vector<std::uint8_t>& bytes)
{
    std::shared_ptr<const AudioClip> clip = streamOggVorbis(bytes);
    if (clip == nullptr) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(clip->_decoding);
    clip->_stream->decodeThrough(clip->getFrameCount(), clip->_samples);
    // A decoding error discards the whole clip here, while a streamed clip keeps what was decoded
    // before the error.
    if (clip->_stream->failed()) {
        return nullptr;
    }
    // A stream that ends early ends the clip there.
    clip->_samples.resize(clip->_stream->decodedFrames() * clip->_channels);
    // Frees the encoded bytes and turns later calls of decodeThrough() into no-ops.
    clip->_stream.reset();
    return clip;
}

// The count runs from the start of the clip and is not an amount to add: with 1000 frames decoded,
// a request for 500 decodes nothing. Concurrent callers wait for each other on the mutex.
void AudioClip::decodeThrough(std::size_t frames) const
{
    std::lock_guard<std::mutex> lock(_decoding);
    if (_stream != nullptr && _stream->decodeThrough(frames, _samples)) {
        _stream.reset();
    }
}

} // namespace platform
