/*
 * Turns a sound entry into samples and writes samples as WAV or Ogg Vorbis. synthesize() parses
 * each note, runs one oscillator through all of them and appends 16-bit values to a single list.
 * Either writer can then take that list: WAV is built whole in memory before the file is opened,
 * while Vorbis is fed to the encoder in chunks and written page by page. Bad manifest values throw
 * with the entry's line, whereas file and encoder failures return false.
 */
#include "tools/assets/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <vorbis/vorbisenc.h>

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
// About 176 samples at 44100 Hz; starting from zero avoids a click at the note's start.
constexpr double kAttackSeconds = 0.004;

struct Note {
    double startHz = 0.0;
    double endHz = 0.0;
    double seconds = 0.0;
};

// Each strtod must stop exactly where the next part begins, so stray characters make the note bad.
// "440-880:0.25" gives 440, 880 and 0.25; without a dash the end frequency equals the start.
Note parseNote(const SoundEntry& sound, const std::string& text)
{
    const std::size_t colon = text.find(':');
    const std::string frequencies = text.substr(0, colon);
    // Searches from the second character, so a leading minus is read as a sign and then refused as
    // a negative frequency.
    const std::size_t dash = frequencies.find('-', 1);
    Note note;
    char* end = nullptr;
    note.startHz = std::strtod(frequencies.c_str(), &end);
    bool valid = colon != std::string::npos && end != frequencies.c_str();
    note.endHz = note.startHz;
    if (valid && dash != std::string::npos) {
        valid = end == frequencies.c_str() + dash;
        const char* endStart = frequencies.c_str() + dash + 1;
        note.endHz = std::strtod(endStart, &end);
        valid = valid && end != endStart;
    }
    valid = valid && end == frequencies.c_str() + frequencies.size();
    if (valid) {
        const std::string length = text.substr(colon + 1);
        note.seconds = std::strtod(length.c_str(), &end);
        valid = !length.empty() && end == length.c_str() + length.size();
    }
    // Zero hertz is accepted, but the length must be above 0 and at most 10 seconds.
    if (!valid || note.startHz < 0.0 || note.endHz < 0.0 || note.seconds <= 0.0 || note.seconds > 10.0) {
        throw ManifestError(sound.line, "bad note '" + text + "' (want <hz>[-<hz>]:<seconds>)");
    }
    return note;
}

class Oscillator {
public:
    explicit Oscillator(const SoundEntry& sound) : _wave(sound.wave)
    {
        // Checked once here, which lets sample() treat whatever is left at its end as a sine.
        if (_wave != "sine" && _wave != "square" && _wave != "triangle" && _wave != "noise") {
            throw ManifestError(sound.line, "unknown wave '" + _wave + "'");
        }
    }

    // One sample at the phase (in cycles).
    double sample(double phase)
    {
        // Keeps the fraction of the phase, so 2.25 cycles reads the wave at 0.25.
        const double cycle = phase - std::floor(phase);
        if (_wave == "square") {
            return cycle < 0.5 ? 1.0 : -1.0;
        }
        if (_wave == "triangle") {
            // Starts at 1, reaches -1 at half a cycle and climbs back to 1.
            return 4.0 * std::fabs(cycle - 0.5) - 1.0;
        }
        if (_wave == "noise") {
            // Steps on every call and ignores the phase, so a noise note's frequencies have no
            // effect. The unsigned product wraps by definition.
            _seed = _seed * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 span 0 to just under 2, shifted to -1 up to just
            // under 1.
            return static_cast<double>(_seed >> 8) / static_cast<double>(1u << 23) - 1.0;
        }
        return std::sin(2.0 * kPi * cycle);
    }

private:
    std::string _wave;
    // Every Oscillator starts from this same value, which makes noise repeatable.
    std::uint32_t _seed = 0x2545F491u;
};

// Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

bool writeAll(std::FILE* file, const unsigned char* data, long size)
{
    return size <= 0 || std::fwrite(data, 1, static_cast<std::size_t>(size), file) == static_cast<std::size_t>(size);
}

// The Vorbis encoder's state, freed in the reverse order of its set-up.
class VorbisEncoder {
public:
    VorbisEncoder()
    {
        vorbis_info_init(&_info);
        // One channel. If this fails, nothing after it is set up and the destructor clears only
        // _info.
        _ready = vorbis_encode_init_vbr(&_info, 1, SoundSynth::kSampleRate, 0.5f) == 0;
        if (_ready) {
            vorbis_comment_init(&_comment);
            vorbis_analysis_init(&_dsp, &_info);
            vorbis_block_init(&_dsp, &_block);
            ogg_stream_init(&_stream, 0x504C4B41);
        }
    }
    ~VorbisEncoder()
    {
        if (_ready) {
            ogg_stream_clear(&_stream);
            vorbis_block_clear(&_block);
            vorbis_dsp_clear(&_dsp);
            vorbis_comment_clear(&_comment);
        }
        vorbis_info_clear(&_info);
    }
    // The library structs own memory and point at each other, so a copy would free it twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Good for one call per encoder, since it ends the stream.
    bool encode(const std::vector<std::int16_t>& samples, std::FILE* file)
    {
        if (!_ready) {
            return false;
        }
        ogg_packet header;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&_dsp, &_comment, &header, &comments, &codebooks);
        ogg_stream_packetin(&_stream, &header);
        ogg_stream_packetin(&_stream, &comments);
        ogg_stream_packetin(&_stream, &codebooks);
        ogg_page page;
        bool written = true;
        // Flush rather than pageout, because the headers must fill their own pages before audio
        // begins.
        while (written && ogg_stream_flush(&_stream, &page) != 0) {
            written = writeAll(file, page.header, page.header_len) && writeAll(file, page.body, page.body_len);
        }
        constexpr std::size_t chunk = 4096;
        for (std::size_t start = 0; written && start < samples.size(); start += chunk) {
            const std::size_t count = std::min(chunk, samples.size() - start);
            float** buffer = vorbis_analysis_buffer(&_dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                // Channel 0 is the only one; 16-bit values map to -1 up to just under 1.
                buffer[0][i] = static_cast<float>(samples[start + i]) / 32768.0f;
            }
            vorbis_analysis_wrote(&_dsp, static_cast<int>(count));
            written = drain(file);
        }
        // No more samples: the encoder ends the stream and the last page goes out.
        vorbis_analysis_wrote(&_dsp, 0);
        written = written && drain(file);
        return written;
    }

private:
    // Moves everything the encoder has ready from block to packet to page to file. It stops when
    // the encoder wants more samples, so it runs after each chunk and once more after the end
    // mark.
    bool drain(std::FILE* file)
    {
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            // No packet is taken here because the bitrate manager hands them out below.
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
                ogg_stream_packetin(&_stream, &packet);
                ogg_page page;
                // Gives a page only once it is full or the stream has ended; the rest waits in
                // _stream for a later call.
                while (ogg_stream_pageout(&_stream, &page) != 0) {
                    if (!writeAll(file, page.header, page.header_len) || !writeAll(file, page.body, page.body_len)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    vorbis_info _info {};
    vorbis_comment _comment {};
    vorbis_dsp_state _dsp {};
    vorbis_block _block {};
    ogg_stream_state _stream {};
    bool _ready = false;
};

} // namespace

std::vector<std::int16_t> SoundSynth::synthesize(const SoundEntry& sound)
{
    if (sound.volume < 0.0f || sound.volume > 1.0f) {
        throw ManifestError(sound.line, "volume must be within 0..1");
    }
    Oscillator oscillator(sound);
    std::vector<std::int16_t> samples;
    // Kept across notes, so the wave carries on from where the last note left it.
    double phase = 0.0;
    for (const std::string& text : sound.notes) {
        const Note note = parseNote(sound, text);
        const auto count = static_cast<std::size_t>(std::lround(note.seconds * kSampleRate));
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double progress = static_cast<double>(i) / static_cast<double>(count);
            // Linear sweep: 440 to 880 Hz is at 660 halfway through.
            const double frequency = note.startHz + (note.endHz - note.startHz) * progress;
            // The attack and the fade multiply, so a note shorter than the attack never reaches
            // full level.
            const double envelope = std::min(1.0, t / kAttackSeconds) * (1.0 - progress);
            const double value = oscillator.sample(phase) * envelope * sound.volume;
            // Adding up small steps keeps the sweep smooth; a steady 441 Hz moves 0.01 cycle a
            // sample.
            phase += frequency / kSampleRate;
            samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0)));
        }
    }
    return samples;
}

bool SoundSynth::writeWav(const std::string& path, const std::vector<std::int16_t>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
    putLittleEndian(bytes, 36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2); // PCM
    putLittleEndian(bytes, 1, 2); // mono
    putLittleEndian(bytes, kSampleRate, 4);
    // Bytes a second, then bytes a sample frame, then bits a sample.
    putLittleEndian(bytes, kSampleRate * 2, 4);
    putLittleEndian(bytes, 2, 2);
    putLittleEndian(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    putLittleEndian(bytes, dataBytes, 4);
    for (std::int16_t sample : samples) {
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the test so that the file is closed even after a failed write, and its
    // own late errors count too.
    return std::fclose(file) == 0 && written;
}

bool SoundSynth::writeOggVorbis(const std::string& path, const std::vector<std::int16_t>& samples)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    VorbisEncoder encoder;
    const bool written = encoder.encode(samples, file);
    return std::fclose(file) == 0 && written;
}

} // namespace assets
