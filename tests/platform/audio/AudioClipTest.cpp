/*
 * Checks that a decoded Ogg Vorbis tone has the right format and samples, that unusable bytes give
 * null, and that a streamed clip ends up equal to one decoded whole. Most tests encode their tone
 * in memory, so rate, channel count and length are known in advance. The streaming test takes the
 * whole clip as its reference and moves the streamed one forward with decodeThrough. The last test
 * exists only when PLINKORA_SOUND_DIR is defined and decodes the sound files in that folder.
 */
#include "platform/audio/AudioClip.h"

#include "tests/support/OggTone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using platform::AudioClip;

TEST(AudioClip, DecodesMonoAsOneChannelBothSidesPlayAndStereoAsTwoAtTheFileRate)
{
    for (int channels : {1, 2}) {
        auto clip = AudioClip::fromOggVorbis(encodeOggTone(0.25, 22050, channels));
        ASSERT_NE(clip, nullptr) << channels;
        EXPECT_EQ(clip->getChannelCount(), channels);
        EXPECT_EQ(clip->getSampleRate(), 22050);
        EXPECT_NEAR(clip->getDuration(), 0.25, 0.01);
        bool heard = false;
        for (std::size_t frame = 0; frame < clip->getFrameCount(); ++frame) {
            // Holds for both counts: a mono clip has to answer for both sides, and the stereo tone
            // carries the same signal in each channel.
            ASSERT_EQ(clip->left(frame), clip->right(frame));
            // Half scale is about 16384 in 16-bit samples, so 8000 allows for lossy encoding but
            // still rules out silence.
            heard = heard || clip->left(frame) > 8000;
        }
        EXPECT_TRUE(heard) << "the tone's peaks are at half scale";
    }
}

TEST(AudioClip, RefusesBytesThatAreNoVorbisStream)
{
    std::vector<std::uint8_t> tone = encodeOggTone(0.25, 22050, 1);
    std::string html = "<html><body>404 Not Found</body></html>";
    // The cut stream starts as a real one, but 60 bytes cannot hold the three header packets
    // Vorbis needs before any audio.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        std::vector<std::uint8_t>(html.begin(), html.end()),
        std::vector<std::uint8_t>(tone.begin(), tone.begin() + 60),
    };
    for (const auto& bytes : cases) {
        EXPECT_EQ(AudioClip::fromOggVorbis(bytes), nullptr) << bytes.size() << " bytes";
    }
}

TEST(AudioClip, AStreamedClipKnowsItsLengthAtOnceAndDecodesTheFramesAskedFor)
{
    const std::vector<std::uint8_t> bytes = encodeOggTone(2.0, 22050, 2);
    const auto whole = AudioClip::fromOggVorbis(bytes);
    const auto streamed = AudioClip::streamOggVorbis(bytes);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(streamed, nullptr);
    const std::size_t frames = whole->getFrameCount();
    ASSERT_EQ(streamed->getFrameCount(), frames);
    EXPECT_EQ(streamed->getChannelCount(), 2);
    EXPECT_EQ(streamed->getSampleRate(), 22050);
    const auto heard = [](const AudioClip& clip, std::size_t begin, std::size_t end) {
        for (std::size_t frame = begin; frame < end; ++frame) {
            if (clip.left(frame) != 0 || clip.right(frame) != 0) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(heard(*streamed, 0, frames)) << "nothing is decoded before it is asked for";

    // The decoder hands out a few thousand frames at a time: the last quarter stays undecoded.
    streamed->decodeThrough(frames / 2);
    for (std::size_t frame = 0; frame < frames / 2; ++frame) {
        ASSERT_EQ(streamed->left(frame), whole->left(frame)) << frame;
        ASSERT_EQ(streamed->right(frame), whole->right(frame)) << frame;
    }
    // The reference sounds in this quarter, so silence in the streamed clip means undecoded
    // frames, not a quiet end of the tone.
    EXPECT_TRUE(heard(*whole, frames * 3 / 4, frames));
    EXPECT_FALSE(heard(*streamed, frames * 3 / 4, frames));

    // A request past the end has to stop at the last frame.
    streamed->decodeThrough(frames + 100);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        ASSERT_EQ(streamed->left(frame), whole->left(frame)) << frame;
    }
}

#ifdef PLINKORA_SOUND_DIR
TEST(AudioClip, DecodesEverySoundTheAssetPipelineMakes)
{
    int decoded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PLINKORA_SOUND_DIR)) {
        if (entry.path().extension() != ".ogg") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto clip = AudioClip::fromOggVorbis(bytes);
        ASSERT_NE(clip, nullptr) << entry.path();
        EXPECT_GT(clip->getDuration(), 0.0) << entry.path();
        ++decoded;
    }
    // An empty folder would skip the loop and pass without checking anything.
    EXPECT_GT(decoded, 0);
}
#endif
