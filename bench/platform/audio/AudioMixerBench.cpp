/*
 * Times how long AudioMixer::mix takes to fill a 1024-frame stereo buffer while a music clip and a
 * varying number of effects play. The clips are synthesized sines and all voices loop, so the
 * number of voices stays constant however many iterations run.
 */
#include "platform/audio/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using platform::AudioClip;
using platform::AudioMixer;

namespace {

std::shared_ptr<const AudioClip> toneClip(int sampleRate, double seconds)
{
    auto frames = static_cast<std::size_t>(sampleRate * seconds);
    std::vector<std::int16_t> samples(frames * 2);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The phase step ignores sampleRate: 0.0627 radians per frame is a cycle of about 100
        // frames, roughly 440 Hz at 44100 and 220 Hz at 22050.
        auto value = static_cast<std::int16_t>(12000.0 * std::sin(frame * 0.0627));
        samples[frame * 2] = value;
        samples[frame * 2 + 1] = value;
    }
    return std::make_shared<const AudioClip>(std::move(samples), sampleRate);
}

// One output buffer of the SDL device (1024 frames, 23 ms of sound) with the music
// and state.range(0) looping effects, some resampled and panned.
void BM_MixOneDeviceBuffer(benchmark::State& state)
{
    AudioMixer mixer(44100);
    AudioMixer::VoiceSettings music;
    music.loop = true;
    mixer.play(toneClip(44100, 2.0), 0, music);
    auto effect = toneClip(22050, 0.5);
    for (int voice = 0; voice < state.range(0); ++voice) {
        AudioMixer::VoiceSettings settings;
        settings.loop = true;
        // Each voice gets its own rate: voice 0 plays at 1.0, voice 31 at 2.55.
        settings.pitch = 1.0f + 0.05f * static_cast<float>(voice);
        settings.pan = voice % 2 == 0 ? -0.5f : 0.5f;
        mixer.play(effect, 1, settings);
    }
    std::vector<float> buffer(1024 * 2);
    for (auto _ : state) {
        mixer.mix(buffer.data(), 1024);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixOneDeviceBuffer)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace
