/*
 * Turns elapsed seconds into whole frames and mixes them into a scratch buffer that is never
 * played.
 */
#include "platform/audio/SilentAudioDevice.h"

#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool SilentAudioDevice::open(AudioMixer& mixer)
{
    _mixer = &mixer;
    _pendingFrames = 0.0;
    return true;
}

void SilentAudioDevice::close()
{
    _mixer = nullptr;
}

void SilentAudioDevice::advance(double seconds)
{
    // Written as a negation so that NaN is turned away too.
    if (_mixer == nullptr || !(seconds > 0.0)) {
        return;
    }
    _pendingFrames += seconds * _mixer->getOutputSampleRate();
    // The part of a frame left over waits for the next call: 1/64 s at 44100 Hz is 689.0625
    // frames, so 689 are mixed and 0.0625 stays. The small addend keeps rounding errors, such as
    // 734.9999999, from costing a frame.
    auto frames = static_cast<std::size_t>(std::floor(_pendingFrames + 1e-6));
    _pendingFrames = std::max(0.0, _pendingFrames - static_cast<double>(frames));
    _scratch.resize(frames * 2);
    _mixer->mix(_scratch.data(), frames);
}

} // namespace platform
