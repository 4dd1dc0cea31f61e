/*
 * Checks the mixer's output sample by sample and its voice states frame by frame. Tests play short
 * clips built in memory, pull frames through mixFrames, and look at the interleaved left and right
 * floats or at the voice's state. Since time moves only by the frames mixed, the moment a voice
 * ends can be counted exactly. The last two tests play one sound in two forms through separate
 * mixers and demand identical output.
 */
#include "platform/audio/AudioMixer.h"

#include "tests/support/OggTone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using platform::AudioClip;
using platform::AudioMixer;
using State = AudioMixer::VoiceState;

namespace {

// A constant signal of the given number of frames at 1000 Hz.
std::shared_ptr<const AudioClip> constantClip(std::size_t frames, std::int16_t value = 16384)
{
    // Each frame takes two samples, left and right. The default 16384 is half of 32768 and so
    // mixes to 0.5.
    return std::make_shared<const AudioClip>(std::vector<std::int16_t>(frames * 2, value), 1000);
}

std::vector<float> mixFrames(AudioMixer& mixer, std::size_t frames)
{
    // Prefilled with a value no mix can give, so a sample left unwritten shows up instead of
    // passing as silence.
    std::vector<float> out(frames * 2, 123.0f);
    mixer.mix(out.data(), frames);
    return out;
}

} // namespace

TEST(AudioMixer, VoiceEndsAfterItsLengthAtTheOutputRateAndPitch)
{
    struct Case {
        float pitch;
        std::size_t framesUntilEnd;
    };
    // 100 frames at 1000 Hz last 0.1 s: 200 output frames at 2000 Hz, half as many at pitch 2.
    for (Case c : {Case {1.0f, 200}, Case {2.0f, 100}, Case {0.0f, 200}}) {
        AudioMixer mixer(2000);
        AudioMixer::VoiceSettings settings;
        settings.pitch = c.pitch;
        int voice = mixer.play(constantClip(100), 0, settings);
        // Looks two frames before the end and two after it, which leaves room for rounding in the
        // play position.
        mixFrames(mixer, c.framesUntilEnd - 2);
        EXPECT_EQ(mixer.getState(voice), State::PLAYING) << c.pitch;
        mixFrames(mixer, 4);
        EXPECT_EQ(mixer.getState(voice), State::STOPPED) << c.pitch;
    }
}

TEST(AudioMixer, LoopingVoicePlaysOnAndPausedVoiceHoldsItsPlace)
{
    AudioMixer mixer(1000);
    AudioMixer::VoiceSettings looping;
    looping.loop = true;
    int loop = mixer.play(constantClip(10), 0, looping);
    int once = mixer.play(constantClip(10), 0, {});
    // The single voice has now used 5 of its 10 frames. After the pause, 4 more bring it to 9,
    // still playing, and the next 2 pass its end.
    mixFrames(mixer, 5);
    mixer.pause(once);
    EXPECT_EQ(mixer.getState(once), State::PAUSED);
    std::vector<float> pausedOut = mixFrames(mixer, 100);
    EXPECT_EQ(mixer.getState(once), State::PAUSED);
    // Index 198 is the left sample of frame 99, the last one mixed. Both voices together would
    // give 1.0.
    EXPECT_FLOAT_EQ(pausedOut[198], 0.5f) << "only the looping voice sounds";
    mixer.resume(once);
    mixFrames(mixer, 4);
    EXPECT_EQ(mixer.getState(once), State::PLAYING);
    mixFrames(mixer, 2);
    EXPECT_EQ(mixer.getState(once), State::STOPPED);
    EXPECT_EQ(mixer.getState(loop), State::PLAYING);
    mixer.stop(loop);
    EXPECT_EQ(mixer.getActiveVoiceCount(), 0u);
}

TEST(AudioMixer, AppliesGainPanGroupVolumeAndClipsTheSum)
{
    struct Case {
        float gain, pan, groupVolume;
        float left, right;
    };
    // The clip alone gives 0.5. Pan 0.5 scales only the far side by 1 - 0.5, so left is 0.25 and
    // right stays 0.5. Gain 4 would give 2.0 and is clipped to 1.0; a NAN gain is silent.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, 0.5f, 0.5f},  {0.5f, 0.0f, 1.0f, 0.25f, 0.25f}, {1.0f, -1.0f, 1.0f, 0.5f, 0.0f},
        {1.0f, 0.5f, 1.0f, 0.25f, 0.5f}, {1.0f, 0.0f, 0.0f, 0.0f, 0.0f},   {4.0f, 0.0f, 1.0f, 1.0f, 1.0f},
        {NAN, 0.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        AudioMixer mixer(1000);
        mixer.setGroupVolume(3, c.groupVolume);
        AudioMixer::VoiceSettings settings;
        settings.gain = c.gain;
        settings.pan = c.pan;
        mixer.play(constantClip(10), 3, settings);
        std::vector<float> out = mixFrames(mixer, 1);
        EXPECT_FLOAT_EQ(out[0], c.left) << c.gain << " " << c.pan << " " << c.groupVolume;
        EXPECT_FLOAT_EQ(out[1], c.right) << c.gain << " " << c.pan << " " << c.groupVolume;
    }
}

TEST(AudioMixer, MonoClipSoundsAsTheSameClipWithBothChannels)
{
    std::vector<std::int16_t> mono;
    std::vector<std::int16_t> stereo;
    for (int frame = 0; frame < 50; ++frame) {
        // A ramp from -15000 to 14400: every frame differs, so reading a wrong frame changes the
        // output.
        auto value = static_cast<std::int16_t>(frame * 600 - 15000);
        mono.push_back(value);
        stereo.insert(stereo.end(), {value, value});
    }
    AudioMixer::VoiceSettings settings;
    settings.loop = true;
    // Positions fall between frames, and 160 output frames cover 112 of the clip's, so the
    // 50-frame loop wraps twice.
    settings.pitch = 0.7f;
    settings.pan = 0.3f;
    AudioMixer monoMixer(1000);
    AudioMixer stereoMixer(1000);
    monoMixer.play(std::make_shared<const AudioClip>(mono, 1000, 1), 0, settings);
    stereoMixer.play(std::make_shared<const AudioClip>(stereo, 1000, 2), 0, settings);
    EXPECT_EQ(mixFrames(monoMixer, 160), mixFrames(stereoMixer, 160));
}

// Mixed in the blocks an output device asks for, past the loop's end and around again.
TEST(AudioMixer, AStreamedClipSoundsAsTheOneDecodedWhole)
{
    const std::vector<std::uint8_t> bytes = encodeOggTone(0.3, 44100, 1);
    AudioMixer whole(44100);
    AudioMixer streamed(44100);
    AudioMixer::VoiceSettings settings;
    settings.loop = true;
    whole.play(AudioClip::fromOggVorbis(bytes), 0, settings);
    streamed.play(AudioClip::streamOggVorbis(bytes), 0, settings);
    // 20 blocks make 20480 frames against about 13230 in the clip, so the wrap falls inside a
    // block.
    for (int block = 0; block < 20; ++block) {
        ASSERT_EQ(mixFrames(streamed, 1024), mixFrames(whole, 1024)) << block;
    }
}
