#pragma once

#include "platform/bridge/StandIn.h"

#include <map>
#include <string>

namespace platform {

class AudioEngine;

// "sound/CricketSoundManager": plays cues of a sound bank through the engine's
// audio. The bank file (e.g. "res/sound/sound.ckb") is a text manifest, one cue
// per line: "<cue> <file>", the file relative to the bank's folder; blank lines
// and lines starting with "#" are skipped. Music always loops. Engine thread only.
class SoundBankStandIn : public StandIn {
public:
    // Plays through `audio`; null is AudioEngine::getInstance().
    SoundBankStandIn(const Context& context, AudioEngine* audio);

    bool isSetUp() const { return _setUp; }
    // The loaded bank's cues and their full file paths.
    const std::map<std::string, std::string>& getCues() const { return _cues; }
    // The cue of the music playing or paused; "" when stopped.
    const std::string& getMusicCue() const { return _musicCue; }

private:
    bool loadBank(const std::string& path);
    // The cue's file; "" (and a log line) for a cue not in the bank.
    std::string fileOf(const std::string& cue) const;

    AudioEngine* _audio;
    bool _setUp = false;
    std::map<std::string, std::string> _cues;
    std::string _musicCue;
};

} // namespace platform
