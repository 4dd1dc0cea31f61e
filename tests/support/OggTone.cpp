/*
 * Encodes a sine wave with libvorbis and wraps it in Ogg pages, all in memory. Samples pass from
 * the analysis buffer through blocks and packets into the stream, whose finished pages are
 * appended to the result. The three header packets go first, and the end of the input has to be
 * announced before the last pages are collected. A format the encoder refuses ends in a
 * std::runtime_error.
 */
#include "tests/support/OggTone.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Copies the page at once, because its pointers refer to memory of the stream that later calls
// reuse.
void append(std::vector<std::uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> encodeOggTone(double seconds, int sampleRate, int channels, float frequency)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, 0.3f) != 0) {
        throw std::runtime_error("vorbis encoder refused the format");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing ends the header pages here, as Vorbis requires the audio to begin on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0) {
        append(out, page);
    }

    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append(out, page);
                }
            }
        }
    };
    const long total = std::lround(seconds * sampleRate);
    const long chunk = 1024;
    for (long written = 0; written < total; written += chunk) {
        // The last chunk may be shorter: 44100 frames make 43 chunks of 1024 and one of 68.
        long frames = std::min(chunk, total - written);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
        for (long i = 0; i < frames; ++i) {
            // The phase comes from the index in the whole tone, not in the chunk, so the wave runs
            // on without a jump at chunk borders.
            float value = 0.5f * std::sin(6.2831853f * frequency * static_cast<float>(written + i) / sampleRate);
            for (int channel = 0; channel < channels; ++channel) {
                buffer[channel][i] = value;
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
        drain();
    }
    // Zero frames tell the encoder that the input has ended; the drain after it fetches the blocks
    // still held back and marks the last packet.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) {
        append(out, page);
    }
    // The states are cleared in reverse order of their making, the info last, since the others
    // refer to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
