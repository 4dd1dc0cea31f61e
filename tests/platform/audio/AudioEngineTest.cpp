/*
 * Drives the audio engine through a silent device whose time the tests move forward with advance,
 * so play states can be checked at chosen moments without sound hardware. The fixture first writes
 * its sound files, then points the resource root at their folder, and last gives the device to the
 * engine. Tests start sounds by path, advance the time and read back the state.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/SilentAudioDevice.h"
#include "platform/storage/FileUtils.h"

#include "tests/support/OggTone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using platform::AudioEngine;
using platform::FileUtils;
using platform::SilentAudioDevice;
using State = AudioEngine::PlayState;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    // ASSERT_TRUE at the end keeps a test body from running on an engine that took no device.
    void SetUp() override
    {
        // One folder per test: CTest runs the tests of this fixture side by side.
        root = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(root / "sounds");
        for (const char* name : {"short", "music"}) {
            // The first letter picks the length: 0.2 s for short, 0.5 s for music.
            std::vector<std::uint8_t> bytes = encodeOggTone(name[0] == 's' ? 0.2 : 0.5, 44100, 2);
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the engine reads it.
            std::ofstream(root / "sounds" / (std::string(name) + ".ogg"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        std::ofstream(root / "sounds" / "broken.ogg") << "not a sound";
        FileUtils::getInstance()->setResourceRoot(root.string());
        auto device = std::make_unique<SilentAudioDevice>();
        // Taken before the move, which leaves device empty.
        silence = device.get();
        ASSERT_TRUE(audio.setDevice(std::move(device)));
    }

    std::filesystem::path root;
    AudioEngine audio;
    // Not owned: the device was handed to audio, so this is usable only as long as audio keeps it.
    SilentAudioDevice* silence = nullptr;
};

} // namespace

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops)
{
    audio.playBackgroundMusic("sounds/music.ogg");
    EXPECT_EQ(audio.getBackgroundMusicState(), State::PLAYING);
    EXPECT_EQ(audio.getBackgroundMusicPath(), "sounds/music.ogg");
    // Four times the length of the 0.5 s clip, so without looping it would have ended.
    silence->advance(2.0);
    EXPECT_EQ(audio.getBackgroundMusicState(), State::PLAYING) << "music loops by default";
    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.getBackgroundMusicState(), State::PAUSED);
    audio.resumeBackgroundMusic();
    EXPECT_EQ(audio.getBackgroundMusicState(), State::PLAYING);
    audio.stopBackgroundMusic();
    EXPECT_EQ(audio.getBackgroundMusicState(), State::STOPPED);
    EXPECT_EQ(audio.getBackgroundMusicPath(), "");
}

TEST_F(AudioEngineTest, MusicWithoutLoopEndsAndAFailedPlayStopsTheOldMusic)
{
    audio.playBackgroundMusic("sounds/music.ogg", false);
    // 0.45 s is just short of the 0.5 s clip's end; the next step reaches 0.55 s, just past it.
    silence->advance(0.45);
    EXPECT_EQ(audio.getBackgroundMusicState(), State::PLAYING);
    silence->advance(0.1);
    EXPECT_EQ(audio.getBackgroundMusicState(), State::STOPPED);

    audio.playBackgroundMusic("sounds/music.ogg");
    // The missing file cannot start, yet the music already playing ends too, and its path is not
    // kept.
    audio.playBackgroundMusic("sounds/missing.ogg");
    EXPECT_EQ(audio.getBackgroundMusicState(), State::STOPPED);
    EXPECT_EQ(audio.getBackgroundMusicPath(), "");
}

TEST_F(AudioEngineTest, EffectsRunTheirCourseIndependently)
{
    ASSERT_TRUE(audio.preloadEffect("sounds/short.ogg"));
    int once = audio.playEffect("sounds/short.ogg");
    // The same file by its full path, which has to work as well as one relative to the resource
    // root.
    int looping = audio.playEffect((root / "sounds" / "short.ogg").string(), true);
    int paused = audio.playEffect("sounds/short.ogg", false, 1.0f, 0.0f, 0.5f);
    ASSERT_NE(once, 0);
    EXPECT_NE(once, looping);
    // Paused before any time passes, so it still has its whole length left when it is resumed
    // after the others have run.
    audio.pauseEffect(paused);
    // Frames are 1/60 s apart in headless runs: the 0.2 s effect ends in the 13th.
    for (int frame = 0; frame < 11; ++frame) {
        silence->advance(1.0 / 60);
    }
    EXPECT_EQ(audio.getEffectState(once), State::PLAYING);
    // Eleven steps reached 0.183 s; two more make 0.217 s, past the 0.2 s end.
    silence->advance(2.0 / 60);
    EXPECT_EQ(audio.getEffectState(once), State::STOPPED);
    EXPECT_EQ(audio.getEffectState(looping), State::PLAYING);
    EXPECT_EQ(audio.getEffectState(paused), State::PAUSED);
    audio.resumeEffect(paused);
    EXPECT_EQ(audio.getEffectState(paused), State::PLAYING);
    audio.stopEffect(looping);
    EXPECT_EQ(audio.getEffectState(looping), State::STOPPED);
}

TEST_F(AudioEngineTest, UnplayableFilesGiveNoEffect)
{
    // The third path leads to a file that exists and plays under its plain name, yet with ".." in
    // it the path is refused.
    for (const char* path : {"sounds/missing.ogg", "sounds/broken.ogg", "sounds/../sounds/short.ogg", ""}) {
        EXPECT_EQ(audio.playEffect(path), 0) << path;
        EXPECT_FALSE(audio.preloadEffect(path)) << path;
    }
    EXPECT_FALSE(audio.preloadBackgroundMusic("sounds/broken.ogg"));
}

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRangeAndEffectCallsLeaveTheMusicAlone)
{
    struct Case {
        float set, expected;
    };
    // NAN compares false with both bounds, so a plain pair of comparisons could let it through; it
    // has to come out as 0.
    for (Case c : {Case {0.25f, 0.25f}, Case {-1.0f, 0.0f}, Case {2.0f, 1.0f}, Case {NAN, 0.0f}}) {
        audio.setBackgroundMusicVolume(c.set);
        audio.setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.expected) << c.set;
    }
    audio.playBackgroundMusic("sounds/music.ogg");
    // If effects and music shared their ids, a low number like these could name the music's voice.
    audio.stopEffect(1);
    audio.stopEffect(2);
    EXPECT_EQ(audio.getBackgroundMusicState(), State::PLAYING);
    audio.reset();
    EXPECT_EQ(audio.getBackgroundMusicState(), State::STOPPED);
    // The last case above left this volume at 0, so 1 shows that reset restores it.
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
}
