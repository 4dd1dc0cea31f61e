#pragma once

#include "platform/bridge/StandIn.h"

#include <mutex>
#include <string>
#include <vector>

namespace platform {

// "video/EveryplayManager": gameplay recording. Starting answers "did start" and,
// with thumbnail updates on, the start-of-thumbnails and portrait notices; each
// takeThumbnail fills the texture on the engine thread and then reports it ready.
// showRecordedVideo plays the recording back through the showReplay hook.
class VideoRecordingStandIn : public StandIn {
public:
    struct Script {
        bool supported = false;
        bool readyForRecording = true;
        bool canRecord = true;
        bool thumbnailUpdates = true;
        // 0 landscape, 1 portrait.
        int portrait = 0;
        ScriptedAnswer<int> startAnswer = ScriptedAnswer<int>::atOnce(1);
        ScriptedAnswer<int> stopAnswer = ScriptedAnswer<int>::atOnce(1);
        ScriptedAnswer<int> uploadAnswer = ScriptedAnswer<int>::atOnce(1);
    };

    explicit VideoRecordingStandIn(const Context& context);

    Script getScript() const;
    void setScript(const Script& script);
    bool isRecording() const;
    bool isPaused() const;
    // The metadata texts in call order.
    std::vector<std::string> getMetadata() const;

private:
    void startRecording();
    void stopRecording();
    void takeThumbnail(int texture);

    mutable std::mutex _mutex;
    Script _script;
    bool _recording = false;
    bool _paused = false;
    int _thumbnailWidth = 256;
    int _thumbnailHeight = 144;
    std::vector<std::string> _metadata;
};

} // namespace platform
