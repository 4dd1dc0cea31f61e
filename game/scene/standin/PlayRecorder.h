#pragma once

#include <functional>
#include <string>

// The video recording of a play, with the least behaviour until the online services
// are built: auto recording is never enabled, so nothing records and no replay is
// stored; the video metadata and the last page asked of the video service are kept for
// whoever reads them.
class PlayRecorder {
public:
    static PlayRecorder* getInstance();

    bool isAutoRecordingEnabled() const { return false; }
    bool isRecording() const { return false; }
    bool isAutoRecording() const { return false; }
    bool isManualRecording() const { return false; }
    bool isPaused() const { return false; }
    void startAutoRecording(const std::function<void(bool)>& callback) const;
    void pauseRecording() const {}
    void resumeRecording() const {}
    void stopRecording(const std::function<void(bool)>& callback) const;
    // Calls back at once with "not shown".
    void showRecordedVideo(const std::function<void(bool)>& callback) const;
    // 0: no replay of other players is stored.
    long long getRandomReplayVideoId() const { return 0; }
    void showPlatformWithPath(const std::string& path) { _platformPath = path; }
    const std::string& getPlatformPath() const { return _platformPath; }
    void setVideoTitle(const std::string& title) { _title = title; }
    void setStageNo(const std::string& stage) { _stage = stage; }
    const std::string& getVideoTitle() const { return _title; }
    const std::string& getStageNo() const { return _stage; }

private:
    PlayRecorder() = default;
    std::string _title;
    std::string _stage;
    std::string _platformPath;
};
