/*
 * Answers the recording calls of the Java class from a script and keeps the recording state that
 * the game can query. A start or stop call only schedules its answers; the state changes when the
 * answer fires, just before the native is called. The script, the flags, the thumbnail size and
 * the metadata share one mutex, which is held for short copies or changes and not while a hook or
 * native runs.
 */
#include "platform/bridge/VideoRecordingStandIn.h"

namespace platform {

namespace {

// Takes an int it ignores, so that it fits answer() as the argument maker of a
// ScriptedAnswer<int>.
NativeArguments noArguments(int)
{
    return std::tuple<> {};
}

} // namespace

VideoRecordingStandIn::VideoRecordingStandIn(const Context& context) : StandIn(context, "video/EveryplayManager")
{
    // The handlers keep a plain pointer to this object, so it has to live for as long as the
    // registry may call them.
    defineLogged("setup", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    defineFact("isSupported", "()Z", _mutex, _script, &Script::supported);
    defineFact("isReadyForRecording", "()Z", _mutex, _script, &Script::readyForRecording);
    defineFact("canRecording", "()Z", _mutex, _script, &Script::canRecord);
    define("isRecording", "()Z", [this](const JavaArguments&) { return JavaValue(isRecording()); });
    define("isPaused", "()Z", [this](const JavaArguments&) { return JavaValue(isPaused()); });
    define("startRecording", "()V", [this](const JavaArguments&) {
        startRecording();
        return JavaValue {};
    });
    define("pauseRecording", "()V", [this](const JavaArguments&) {
        std::lock_guard<std::mutex> lock(_mutex);
        // Pausing while nothing is recorded leaves the flag false, so paused implies recording
        // here.
        _paused = _recording;
        return JavaValue {};
    });
    define("resumeRecording", "()V", [this](const JavaArguments&) {
        std::lock_guard<std::mutex> lock(_mutex);
        _paused = false;
        return JavaValue {};
    });
    define("stopRecording", "()V", [this](const JavaArguments&) {
        stopRecording();
        return JavaValue {};
    });
    define("showRecordedVideo", "()V", [this](const JavaArguments&) {
        showOnEngineThread(hooks().showReplay, "showReplay");
        // The upload answer is scheduled whether or not the replay hook is set. The snapshot
        // releases the mutex before answer() is called.
        answer("nativeCallbackUploadDidComplete", snapshot(_mutex, _script.uploadAnswer), intArguments);
        return JavaValue {};
    });
    defineLogged("showPlatform", "()V");
    defineLogged("showPlatformWithPath", "(Ljava/lang/String;)V");
    defineLogged("setMaxRecordingMinutes", "(I)V");
    define("setMetadata", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        _metadata.push_back(std::get<std::string>(arguments[0]));
        return JavaValue {};
    });
    define("setThumbnailSize", "(II)V", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        // The types read here follow the signature: "(II)V" brings two std::int32_t, width first.
        _thumbnailWidth = std::get<std::int32_t>(arguments[0]);
        _thumbnailHeight = std::get<std::int32_t>(arguments[1]);
        return JavaValue {};
    });
    define("takeThumbnail", "(I)V", [this](const JavaArguments& arguments) {
        takeThumbnail(std::get<std::int32_t>(arguments[0]));
        return JavaValue {};
    });
}

// Works on a copy of the script, so a later setScript does not alter the answers already
// scheduled. isRecording() stays as it was until the answer fires, and a start answer of 0 sets it
// to false.
void VideoRecordingStandIn::startRecording()
{
    const Script script = getScript();
    // The lambda is wrapped in std::function by hand because the template deduces T from this
    // parameter too, and a bare lambda would not match.
    answer("nativeCallbackRecordingDidStart", script.startAnswer, intArguments,
           std::function<void(const int&)>([this](int started) {
               std::lock_guard<std::mutex> lock(_mutex);
               _recording = started != 0;
               _paused = false;
           }));
    if (script.thumbnailUpdates && script.startAnswer.value) {
        // Each notice is sent once with the delay of the start answer, however often that answer
        // repeats. Without a start answer there are no notices either.
        const ScriptedAnswer<int> notice {script.portrait, script.startAnswer.delaySeconds, 1};
        answer("nativeCallbackStartThumbnailUpdate", notice, noArguments);
        answer("nativeCallbackReadyThumbnailPortraitMode", notice, intArguments);
    }
}

void VideoRecordingStandIn::stopRecording()
{
    const Script script = getScript();
    if (script.thumbnailUpdates && script.stopAnswer.value) {
        // The 0 only makes the answer have a value, since answer() sends nothing without one;
        // noArguments drops it.
        answer("nativeCallbackStopThumbnailUpdate", ScriptedAnswer<int> {0, script.stopAnswer.delaySeconds, 1},
               noArguments);
    }
    answer("nativeCallbackRecordingDidStop", script.stopAnswer, intArguments,
           std::function<void(const int&)>([this](int stopped) {
               // An answer of 0 means that the stop failed: recording and paused keep their
               // values.
               if (stopped != 0) {
                   std::lock_guard<std::mutex> lock(_mutex);
                   _recording = false;
                   _paused = false;
               }
           }));
}

void VideoRecordingStandIn::takeThumbnail(int texture)
{
    int width;
    int height;
    {
        // The size is fixed at the time of the call, and the mutex is free again before the work,
        // which may run at once on this thread.
        std::lock_guard<std::mutex> lock(_mutex);
        width = _thumbnailWidth;
        height = _thumbnailHeight;
    }
    runOnEngineThread([this, texture, width, height] {
        if (hooks().fillThumbnailTexture) {
            hooks().fillThumbnailTexture(texture, width, height);
        } else {
            logMissingHook("fillThumbnailTexture");
        }
        // Fired even when the hook is missing, so the game still gets its answer.
        fire("nativeCallbackReadyThumbnailTextureId", std::tuple<std::int32_t> {texture});
    });
}

VideoRecordingStandIn::Script VideoRecordingStandIn::getScript() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _script;
}

void VideoRecordingStandIn::setScript(const Script& script)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _script = script;
}

// Locks for this one flag only: reading isRecording() and then isPaused() can straddle a change.
bool VideoRecordingStandIn::isRecording() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _recording;
}

bool VideoRecordingStandIn::isPaused() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _paused;
}

std::vector<std::string> VideoRecordingStandIn::getMetadata() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _metadata;
}

} // namespace platform
