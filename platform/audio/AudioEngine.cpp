/*
 * Turns file paths into playing sound: a path is resolved, decoded into a clip that is cached
 * under its full path, and handed to the mixer as a voice in the music or the effects group. The
 * output device pulls mixed frames from that mixer, so changing the device leaves the voices as
 * they are. Music is a single voice whose id is remembered here, while effects are known only by
 * the ids returned to callers.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/SilentAudioDevice.h"
#include "platform/storage/FileUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

float clampVolume(float volume)
{
    // std::clamp would let NaN through, so values that are not finite become 0 first; 1.7 becomes
    // 1.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

} // namespace

AudioEngine* AudioEngine::getInstance()
{
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() : _mixer(kOutputSampleRate)
{
    // A null device makes setDevice install the silent one, so _device is set from construction
    // on.
    setDevice(nullptr);
}

AudioEngine::~AudioEngine()
{
    // The base class does not close on destruction, so the device is told to stop pulling here,
    // while the mixer still exists.
    if (_device) {
        _device->close();
    }
}

bool AudioEngine::setDevice(std::unique_ptr<AudioDevice> device)
{
    // The old device closes before the new one opens, so the two do not pull from the mixer at the
    // same time.
    if (_device) {
        _device->close();
    }
    bool opened = device != nullptr && device->open(_mixer);
    if (!opened) {
        device = std::make_unique<SilentAudioDevice>();
        device->open(_mixer);
    }
    _device = std::move(device);
    return opened;
}

std::shared_ptr<const AudioClip> AudioEngine::load(const std::string& path, Decoding decoding)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        std::fprintf(stderr, "audio: no file \"%s\"\n", path.c_str());
        return nullptr;
    }
    // The key is the resolved path, so two spellings that lead to the same file share one clip.
    if (auto cached = _clips.find(fullPath); cached != _clips.end()) {
        return cached->second;
    }
    std::vector<std::uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    // The streaming clip takes the bytes over, since it decodes from them later.
    auto clip = decoding == Decoding::AS_PLAYED ? AudioClip::streamOggVorbis(std::move(bytes))
                                                : AudioClip::fromOggVorbis(bytes);
    if (clip == nullptr) {
        std::fprintf(stderr, "audio: \"%s\" is not an Ogg Vorbis file\n", fullPath.c_str());
        return nullptr;
    }
    _clips.emplace(fullPath, clip);
    return clip;
}

bool AudioEngine::preloadBackgroundMusic(const std::string& path)
{
    return load(path, Decoding::AS_PLAYED) != nullptr;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    // Comes before the load, so a path that cannot be loaded leaves silence and not the earlier
    // music.
    stopBackgroundMusic();
    auto clip = load(path, Decoding::AS_PLAYED);
    if (clip == nullptr) {
        return;
    }
    AudioMixer::VoiceSettings settings;
    settings.loop = loop;
    _musicVoice = _mixer.play(std::move(clip), MUSIC, settings);
    _musicPath = path;
}

void AudioEngine::pauseBackgroundMusic()
{
    _mixer.pause(_musicVoice);
}

void AudioEngine::resumeBackgroundMusic()
{
    _mixer.resume(_musicVoice);
}

void AudioEngine::stopBackgroundMusic()
{
    // Harmless with id 0 or a voice that has already run out: the mixer finds no match and removes
    // nothing.
    _mixer.stop(_musicVoice);
    _musicVoice = 0;
    _musicPath.clear();
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    _musicVolume = clampVolume(volume);
    _mixer.setGroupVolume(MUSIC, _musicVolume);
}

AudioEngine::PlayState AudioEngine::getBackgroundMusicState() const
{
    // Music that ran out by itself leaves its id here; the mixer no longer knows that id and
    // answers STOPPED.
    return _musicVoice == 0 ? PlayState::STOPPED : _mixer.getState(_musicVoice);
}

std::string AudioEngine::getBackgroundMusicPath() const
{
    return getBackgroundMusicState() == PlayState::STOPPED ? std::string() : _musicPath;
}

bool AudioEngine::preloadEffect(const std::string& path)
{
    return load(path, Decoding::AT_ONCE) != nullptr;
}

void AudioEngine::unloadEffect(const std::string& path)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    // Drops only the cache's reference: a voice still playing the clip holds its own and carries
    // on. An unresolved path gives an empty key, which load never stores.
    _clips.erase(fullPath);
}

int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    auto clip = load(path, Decoding::AT_ONCE);
    if (clip == nullptr) {
        return 0;
    }
    AudioMixer::VoiceSettings settings;
    settings.loop = loop;
    settings.pitch = pitch;
    settings.pan = pan;
    settings.gain = gain;
    return _mixer.play(std::move(clip), EFFECTS, settings);
}

void AudioEngine::pauseEffect(int effect)
{
    // Music and effects draw their ids from the same mixer, so the music's id is turned away here
    // and in the other effect calls.
    if (effect != _musicVoice) {
        _mixer.pause(effect);
    }
}

void AudioEngine::resumeEffect(int effect)
{
    if (effect != _musicVoice) {
        _mixer.resume(effect);
    }
}

void AudioEngine::stopEffect(int effect)
{
    if (effect != _musicVoice) {
        _mixer.stop(effect);
    }
}

void AudioEngine::setEffectsVolume(float volume)
{
    _effectsVolume = clampVolume(volume);
    _mixer.setGroupVolume(EFFECTS, _effectsVolume);
}

AudioEngine::PlayState AudioEngine::getEffectState(int effect) const
{
    return effect == _musicVoice ? PlayState::STOPPED : _mixer.getState(effect);
}

void AudioEngine::reset()
{
    stopBackgroundMusic();
    // Voices go before the clips, so none of them keeps a decoded clip alive past the reset.
    _mixer.stopAll();
    _clips.clear();
    setBackgroundMusicVolume(1.0f);
    setEffectsVolume(1.0f);
}

} // namespace platform
