/*
 * Opens the default SDL output as float stereo at the mixer's rate, and SDL then pulls frames from
 * the mixer through a callback on its own thread. Each successful start of the audio subsystem is
 * matched by one quit, either in close or when the device fails to open. A _device of 0 means that
 * nothing is held.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/AudioMixer.h"
#include "platform/base/ScopedOutputMute.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace platform {

SdlAudioDevice::~SdlAudioDevice()
{
    close();
}

bool SdlAudioDevice::open(AudioMixer& mixer)
{
    // Lets go of a device from an earlier open, whose id would otherwise be overwritten.
    close();
    std::string failure;
    {
        // The sound libraries report every driver they try on stderr.
        ScopedOutputMute mute(stderr);
        failure = openDevice(mixer);
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "plinkora: no sound device (%s); the game plays silent\n", failure.c_str());
        return false;
    }
    // SDL opens devices paused; the callback starts pulling from here on.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

std::string SdlAudioDevice::openDevice(AudioMixer& mixer)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return SDL_GetError();
    }
    SDL_AudioSpec wanted {};
    wanted.freq = mixer.getOutputSampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::fill;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained {};
    // The last argument allows no changes to the wanted format, so SDL converts where the hardware
    // differs and fill can count on float stereo.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        // Copied before the quit, as later SDL calls may replace the message.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    return {};
}

void SdlAudioDevice::close()
{
    if (_device != 0) {
        // Once this returns the callback no longer runs, so the mixer may be destroyed afterwards.
        SDL_CloseAudioDevice(_device);
        _device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::fill(void* mixer, std::uint8_t* stream, int length)
{
    // length is in bytes, 8 for each stereo frame: 8192 bytes make 1024 frames.
    auto frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace platform
