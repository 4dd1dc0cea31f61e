/*
 * Checks the sound path from a manifest line to samples and from samples to files. Synthesis is
 * judged by length, loudness, fading and repeatability, the WAV file by its bytes, and the Ogg
 * file by decoding it with the engine's AudioClip and comparing the waves. Both writers take the
 * same 16-bit samples.
 */
#include "tools/assets/SoundSynth.h"

#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace assets {
namespace {

// Throws from at(0) if the line holds no sound, and returns a copy because the Manifest is a
// temporary.
SoundEntry sound(const std::string& line)
{
    return Manifest::parse(line).sounds.at(0);
}

TEST(SoundSynthTest, NotesMakeSamplesOfTheirLengthThatFadeOut)
{
    for (const char* wave : {"sine", "square", "triangle", "noise"}) {
        const std::vector<std::int16_t> samples =
            SoundSynth::synthesize(sound(std::string("sound a.wav ") + wave + " 0.5 440:0.1 880-440:0.05"));
        // Notes follow each other without a gap: 0.1 s and 0.05 s at 44100 samples a second are
        // 4410 and 2205.
        ASSERT_EQ(samples.size(), 4410u + 2205u) << wave;
        int peak = 0;
        for (std::int16_t sample : samples) {
            // Widened to int before abs, since 32768 does not fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GT(peak, 8000) << wave;
        // Half of the full scale of 32767, rounded up.
        EXPECT_LE(peak, 16384) << wave; // volume 0.5
        // Ending close to zero keeps the sound from stopping with a click.
        EXPECT_LT(std::abs(static_cast<int>(samples.back())), 200) << wave;
    }
    const SoundEntry noise = sound("sound n.wav noise 0.5 0:0.05");
    // Noise must repeat sample for sample, so the same manifest gives the same sound again.
    EXPECT_EQ(SoundSynth::synthesize(noise), SoundSynth::synthesize(noise));
}

TEST(SoundSynthTest, RejectsBadWavesAndNotes)
{
    for (const char* line : {"sound a.wav organ 0.5 440:0.1", "sound a.wav sine 1.5 440:0.1",
                             "sound a.wav sine 0.5 440", "sound a.wav sine 0.5 440:x", "sound a.wav sine 0.5 440-:0.1",
                             "sound a.wav sine 0.5 440:-1", "sound a.wav sine 0.5 abc:0.1"}) {
        // The line is parsed inside the expectation, so a ManifestError from the parser would
        // satisfy it as well as one from the synthesiser.
        EXPECT_THROW(SoundSynth::synthesize(sound(line)), ManifestError) << line;
    }
}

TEST(SoundSynthTest, WritesAPcmWave)
{
    const std::string path = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/tone.wav";
    std::filesystem::create_directories(PLINKORA_TEST_OUTPUT_DIR);
    // The last two are the ends of the 16-bit range, where a wrong conversion would wrap or clip.
    const std::vector<std::int16_t> samples {0, 1000, -1000, 32767, -32768};
    ASSERT_TRUE(SoundSynth::writeWav(path, samples));
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A header of 44 bytes and five samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 10u);
    // Reads four bytes with the lowest first, as the WAV header stores its numbers.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
    };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out the first eight bytes: 54 - 8 = 46.
    EXPECT_EQ(u32(4), 46u);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(u32(40), 10u);
    EXPECT_EQ(bytes[44 + 6], 0xFF); // 32767, little endian
    EXPECT_EQ(bytes[44 + 7], 0x7F);
}

TEST(SoundSynthTest, WritesOggVorbisTheAudioEngineDecodes)
{
    const std::vector<std::int16_t> samples = SoundSynth::synthesize(sound("sound a.ogg sine 0.5 440:0.25"));
    std::filesystem::create_directories(PLINKORA_TEST_OUTPUT_DIR);
    const std::string path = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/tone.ogg";
    ASSERT_TRUE(SoundSynth::writeOggVorbis(path, samples));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto clip = platform::AudioClip::fromOggVorbis(bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getSampleRate(), SoundSynth::kSampleRate);
    // Must stop here on a mismatch, because the loop below reads both waves by the same index.
    ASSERT_EQ(clip->getFrameCount(), samples.size());
    // Lossy, but the tone survives: the decoded wave follows the synthesised one.
    double error = 0.0;
    double energy = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double difference = static_cast<double>(clip->left(i)) - samples[i];
        // Squared differences are set against the tone's own energy, so the limit does not depend
        // on volume or length.
        error += difference * difference;
        energy += static_cast<double>(samples[i]) * samples[i];
    }
    // At most one percent of the energy may be error; a shifted or distorted wave would go well
    // beyond it.
    EXPECT_LT(error, energy * 0.01);
}

} // namespace
} // namespace assets
