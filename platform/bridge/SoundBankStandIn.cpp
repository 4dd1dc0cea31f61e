/*
 * Plays music and effects by cue name, using a bank file that maps cues to sound files. loadBank
 * fills the cue map, and the play and preload calls look their file up through fileOf before they
 * reach the audio engine, so a bank has to be loaded first. The pause, resume, stop and volume
 * calls go straight to the engine.
 */
#include "platform/bridge/SoundBankStandIn.h"

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/storage/FileUtils.h"

#include <sstream>

namespace platform {

namespace {

constexpr const char* LOG_TAG = "SoundBank";

} // namespace

SoundBankStandIn::SoundBankStandIn(const Context& context, AudioEngine* audio)
    : StandIn(context, "sound/CricketSoundManager"), _audio(audio != nullptr ? audio : AudioEngine::getInstance())
{
    define("setup", "()V", [this](const JavaArguments&) {
        _setUp = true;
        return JavaValue {};
    });
    // Clears the cues as well, so after this call each cue is unknown until loadBank runs again.
    define("destroy", "()V", [this](const JavaArguments&) {
        _audio->stopBackgroundMusic();
        _musicCue.clear();
        _cues.clear();
        _setUp = false;
        return JavaValue {};
    });
    define("loadBank", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        loadBank(std::get<std::string>(arguments[0]));
        return JavaValue {};
    });
    define("preloadBGM", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        const std::string file = fileOf(std::get<std::string>(arguments[0]));
        if (!file.empty()) {
            _audio->preloadBackgroundMusic(file);
        }
        return JavaValue {};
    });
    // Music data stays cached, as with the built-in engine.
    defineLogged("unloardBGM", "(Ljava/lang/String;)V");
    // The volume is set before playback starts so that the music does not begin at the previous
    // level. An unknown cue changes nothing: music already playing goes on and _musicCue keeps its
    // name.
    define("playBGM", "(Ljava/lang/String;F)V", [this](const JavaArguments& arguments) {
        const std::string& cue = std::get<std::string>(arguments[0]);
        const std::string file = fileOf(cue);
        if (!file.empty()) {
            _audio->setBackgroundMusicVolume(std::get<float>(arguments[1]));
            _audio->playBackgroundMusic(file, true);
            _musicCue = cue;
        }
        return JavaValue {};
    });
    define("pauseBGM", "()V", [this](const JavaArguments&) {
        _audio->pauseBackgroundMusic();
        return JavaValue {};
    });
    define("resumeBGM", "()V", [this](const JavaArguments&) {
        _audio->resumeBackgroundMusic();
        return JavaValue {};
    });
    define("stopBGM", "()V", [this](const JavaArguments&) {
        _audio->stopBackgroundMusic();
        _musicCue.clear();
        return JavaValue {};
    });
    define("changePlayingBGMVolume", "(F)V", [this](const JavaArguments& arguments) {
        _audio->setBackgroundMusicVolume(std::get<float>(arguments[0]));
        return JavaValue {};
    });
    // An unknown cue returns 0; otherwise the result is the engine's effect id, which Java hands
    // back to pauseSE, resumeSE and stopSE. The engine takes the flag second and the float last,
    // hence the swapped argument indices.
    define("playSE", "(Ljava/lang/String;FZ)I", [this](const JavaArguments& arguments) {
        const std::string file = fileOf(std::get<std::string>(arguments[0]));
        if (file.empty()) {
            return JavaValue(std::int32_t {0});
        }
        return JavaValue(std::int32_t {
            _audio->playEffect(file, std::get<bool>(arguments[2]), 1.0f, 0.0f, std::get<float>(arguments[1]))});
    });
    define("pauseSE", "(I)V", [this](const JavaArguments& arguments) {
        _audio->pauseEffect(std::get<std::int32_t>(arguments[0]));
        return JavaValue {};
    });
    define("resumeSE", "(I)V", [this](const JavaArguments& arguments) {
        _audio->resumeEffect(std::get<std::int32_t>(arguments[0]));
        return JavaValue {};
    });
    define("stopSE", "(I)V", [this](const JavaArguments& arguments) {
        _audio->stopEffect(std::get<std::int32_t>(arguments[0]));
        return JavaValue {};
    });
}

bool SoundBankStandIn::loadBank(const std::string& path)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) {
        AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, LOG_TAG, "sound bank not found: " + path);
        return false;
    }
    // Cuts after the last slash: "snd/bank.txt" gives "snd/". Without a slash npos + 1 wraps to 0
    // and the folder is empty.
    const std::string folder = fullPath.substr(0, fullPath.find_last_of('/') + 1);
    std::istringstream lines(files->getStringFromFile(fullPath));
    // Filled separately and moved into _cues at the end, so a bank that is not found leaves the
    // old cues in place, while a loaded one replaces them all.
    std::map<std::string, std::string> cues;
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::istringstream fields(line);
        std::string cue;
        std::string file;
        std::string extra;
        // Blank lines and comments are passed over without a warning but still counted, so logged
        // line numbers match the file. A successful read means the cue has at least one character,
        // so cue[0] exists.
        if (!(fields >> cue) || cue[0] == '#') {
            continue;
        }
        // Exactly two words are accepted, so file names cannot contain spaces and a trailing "#
        // note" makes the line invalid. A bad line is skipped and the rest of the bank still
        // loads.
        if (!(fields >> file) || (fields >> extra) || FileUtils::hasParentSegment(file) || file[0] == '/') {
            AndroidLog::getInstance().print(AndroidLog::PRIORITY_WARN, LOG_TAG, "%s:%d: not \"<cue> <file>\"; skipped",
                                            path.c_str(), lineNumber);
            continue;
        }
        // With the bank in "snd/", the line "jump se/jump.ogg" maps jump to "snd/se/jump.ogg". If
        // a cue appears twice, the later line wins.
        cues[cue] = folder + file;
    }
    _cues = std::move(cues);
    return true;
}

std::string SoundBankStandIn::fileOf(const std::string& cue) const
{
    const auto it = _cues.find(cue);
    if (it == _cues.end()) {
        AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, LOG_TAG, "no cue \"" + cue + "\" in the bank");
        return "";
    }
    return it->second;
}

} // namespace platform
