/*
 * Keeps a list of voices, each a clip with a fractional read position, and sums them into stereo
 * float output on request. Callers start, pause and stop voices by id while an output device may
 * be mixing on another thread; one mutex guards the voices and the group volumes, and the helpers
 * ending in Locked expect it to be held already. A voice leaves the list when it is stopped or
 * when its mix reports that it ran out, and its state then reads STOPPED.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float clampUnit(float value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

} // namespace

AudioMixer::AudioMixer(int outputSampleRate) : _outputSampleRate(outputSampleRate > 0 ? outputSampleRate : 44100) {}

int AudioMixer::play(std::shared_ptr<const AudioClip> clip, int group, const VoiceSettings& settings)
{
    std::lock_guard<std::mutex> lock(_mutex);
    int id = _nextId++;
    if (_nextId <= 0) {
        _nextId = 1;
    }
    // Settings are made valid once here, so mixing need not check them. A pitch of 0 or NaN
    // becomes 1, as the position would otherwise stand still or be lost; a pan of 3 becomes 1, and
    // a gain above 1 is kept.
    VoiceSettings sanitized = settings;
    if (!std::isfinite(sanitized.pitch) || sanitized.pitch <= 0.0f) {
        sanitized.pitch = 1.0f;
    }
    sanitized.pan = std::isfinite(sanitized.pan) ? std::clamp(sanitized.pan, -1.0f, 1.0f) : 0.0f;
    sanitized.gain = std::isfinite(sanitized.gain) ? std::max(sanitized.gain, 0.0f) : 0.0f;
    _voices.push_back(Voice {id, group, std::move(clip), sanitized, 0.0, false});
    return id;
}

AudioMixer::Voice* AudioMixer::findLocked(int voice)
{
    auto found = std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return found == _voices.end() ? nullptr : &*found;
}

const AudioMixer::Voice* AudioMixer::findLocked(int voice) const
{
    // The search changes nothing; the cast only lets both forms share it.
    return const_cast<AudioMixer*>(this)->findLocked(voice);
}

void AudioMixer::stop(int voice)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _voices.erase(std::remove_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; }),
                  _voices.end());
}

void AudioMixer::stopAll()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _voices.clear();
}

void AudioMixer::pause(int voice)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (Voice* found = findLocked(voice)) {
        found->paused = true;
    }
}

void AudioMixer::resume(int voice)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (Voice* found = findLocked(voice)) {
        found->paused = false;
    }
}

AudioMixer::VoiceState AudioMixer::getState(int voice) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const Voice* found = findLocked(voice);
    if (found == nullptr) {
        return VoiceState::STOPPED;
    }
    return found->paused ? VoiceState::PAUSED : VoiceState::PLAYING;
}

std::size_t AudioMixer::getActiveVoiceCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _voices.size();
}

void AudioMixer::setGroupVolume(int group, float volume)
{
    if (group < 0) {
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    if (static_cast<std::size_t>(group) >= _groupVolumes.size()) {
        // Groups below the new one are filled with 1, so setting group 3 first leaves groups 0 to
        // 2 at full volume.
        _groupVolumes.resize(static_cast<std::size_t>(group) + 1, 1.0f);
    }
    _groupVolumes[static_cast<std::size_t>(group)] = clampUnit(volume);
}

float AudioMixer::groupVolumeLocked(int group) const
{
    auto index = static_cast<std::size_t>(group);
    return group >= 0 && index < _groupVolumes.size() ? _groupVolumes[index] : 1.0f;
}

bool AudioMixer::mixVoiceLocked(Voice& voice, float* output, std::size_t frames) const
{
    const AudioClip& clip = *voice.clip;
    const std::size_t length = clip.getFrameCount();
    // An empty clip ends at once, even a looping one; there is no frame to read and the fmod below
    // would divide by 0.
    if (length == 0) {
        return false;
    }
    // Source frames passed per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz output gives
    // 0.5, so each source frame covers two output frames.
    const double step = static_cast<double>(voice.settings.pitch) * clip.getSampleRate() / _outputSampleRate;
    // The frames this mix reaches, and the one after the last for its blend.
    clip.decodeThrough(static_cast<std::size_t>(
        std::min(static_cast<double>(length), voice.position + step * static_cast<double>(frames) + 2.0)));
    // Dividing by 32768 brings 16-bit samples into -1 to 1: 16384 at full volume becomes 0.5.
    const float volume = voice.settings.gain * groupVolumeLocked(voice.group) / 32768.0f;
    // Pan only lowers the far side: at 0.5 the left is halved and the right stays full, and at 0
    // both are full.
    const float leftVolume = volume * std::min(1.0f, 1.0f - voice.settings.pan);
    const float rightVolume = volume * std::min(1.0f, 1.0f + voice.settings.pan);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (voice.position >= static_cast<double>(length)) {
            if (!voice.settings.loop) {
                return false;
            }
            // Keeps the overshoot, which a reset to 0 would lose, so loops stay in time: position
            // 1000.5 in a clip of 1000 frames goes on at 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        // Blends linearly between two neighbouring frames: position 10.25 gives frame 10 plus a
        // quarter of the way to frame 11.
        auto index = static_cast<std::size_t>(voice.position);
        auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // Past the last frame a looping voice blends into frame 0, which smooths the seam; any
        // other voice repeats its last frame, as index + 1 would lie outside the samples.
        std::size_t next = index + 1 < length ? index + 1 : (voice.settings.loop ? 0 : index);
        float left = clip.left(index) + (clip.left(next) - clip.left(index)) * fraction;
        float right = clip.right(index) + (clip.right(next) - clip.right(index)) * fraction;
        output[frame * 2] += left * leftVolume;
        output[frame * 2 + 1] += right * rightVolume;
        voice.position += step;
    }
    // A voice that has just used up its last frame is reported as finished now, not at the next
    // mix.
    return voice.settings.loop || voice.position < static_cast<double>(length);
}

void AudioMixer::mix(float* output, std::size_t frames)
{
    // Voices add to the buffer, so it has to start at zero.
    std::fill(output, output + frames * 2, 0.0f);
    std::lock_guard<std::mutex> lock(_mutex);
    for (std::size_t index = 0; index < _voices.size();) {
        Voice& voice = _voices[index];
        // A paused voice is skipped and so keeps its position. After an erase the next voice
        // slides into this index, which is why index moves on only when the voice stays.
        if (!voice.paused && !mixVoiceLocked(voice, output, frames)) {
            _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
    // Limits the sum, not each voice: 0.8 and 0.8 are cut from 1.6 to 1, while 0.8 and -0.5 still
    // give 0.3.
    for (std::size_t sample = 0; sample < frames * 2; ++sample) {
        output[sample] = std::clamp(output[sample], -1.0f, 1.0f);
    }
}

} // namespace platform
