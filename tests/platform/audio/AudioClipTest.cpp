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
            ASSERT_EQ(clip->left(frame), clip->right(frame));
            heard = heard || clip->left(frame) > 8000;
        }
        EXPECT_TRUE(heard) << "the tone's peaks are at half scale";
    }
}

TEST(AudioClip, RefusesBytesThatAreNoVorbisStream)
{
    std::vector<std::uint8_t> tone = encodeOggTone(0.25, 22050, 1);
    std::string html = "<html><body>404 Not Found</body></html>";
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        std::vector<std::uint8_t>(html.begin(), html.end()),
        std::vector<std::uint8_t>(tone.begin(), tone.begin() + 60),
    };
    for (const auto& bytes : cases) {
        EXPECT_EQ(AudioClip::fromOggVorbis(bytes), nullptr) << bytes.size() << " bytes";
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
    EXPECT_GT(decoded, 0);
}
#endif
