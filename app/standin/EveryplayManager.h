#pragma once

#include "core/bridge/Thumbnail.h"

#include <functional>
#include <string>

// The video-recording manager until the online services are built. Device support, a
// running recording and the last recording's thumbnails come from the core library's
// recording bridge. This manager starts no recording itself: automatic recording is kept
// in memory and off until set, a start is refused, nothing is paused or shown, and no
// replay of other players is stored. The video metadata and the last page asked of the
// video service are kept for whoever reads them.
class EveryplayManager {
public:
    EveryplayManager(const EveryplayManager&) = delete;
    EveryplayManager& operator=(const EveryplayManager&) = delete;

    static EveryplayManager* getInstance();

    // On a device the recording service does not support, automatic recording is switched
    // off in the settings.
    void initialize();

    // True on a device model or maker the recording service does not support.
    bool isDeprecatedDevice() const;
    // The bridge supports the device and the device is not deprecated.
    bool isSupported() const;
    bool isRecording() const;
    bool isPaused() const { return false; }
    bool isAutoRecording() const { return false; }
    bool isManualRecording() const { return false; }

    bool isAutoRecordingEnabled() const { return _autoRecordingEnabled; }
    void setAutoRecordingEnabled(bool enabled) { _autoRecordingEnabled = enabled; }

    // Each calls back at once: not started, nothing stopped, not shown.
    void startAutoRecording(const std::function<void(bool started)>& callback) const;
    void stopRecording(const std::function<void(bool stopped)>& callback) const;
    void showRecordedVideo(const std::function<void(bool shown)>& callback) const;
    void pauseRecording() const {}
    void resumeRecording() const {}

    // 0: no replay of other players is stored.
    long long getRandomReplayVideoId() const { return 0; }
    void showPlatformWithPath(const std::string& path) { _platformPath = path; }
    const std::string& getPlatformPath() const { return _platformPath; }

    void setVideoTitle(const std::string& title) { _videoTitle = title; }
    void setStageNo(const std::string& stage) { _stageNo = stage; }
    const std::string& getVideoTitle() const { return _videoTitle; }
    const std::string& getStageNo() const { return _stageNo; }

    // The thumbnails of the last recording; null when it left none.
    zf::core::video::Thumbnail* createThumbnail() const;

private:
    EveryplayManager() = default;

    bool _autoRecordingEnabled = false;
    std::string _videoTitle;
    std::string _stageNo;
    std::string _platformPath;
};
