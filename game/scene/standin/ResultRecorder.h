#pragma once

#include "platform/base/Vector.h"
#include "platform/render/SpriteFrame.h"

class VideoThumbnail;

// What the result screen asks of the video recording, with the least behaviour until
// the online services are built. Device support and a running recording come from the
// recording bridge; the automatic-recording choice is kept in memory and off, as the
// play scenes record nothing yet; no recording has left thumbnails.
class ResultRecorder {
public:
    static ResultRecorder* getInstance();

    // The bridge supports the device and the device is not excluded.
    bool isSupported() const;
    bool isRecording() const;
    bool isAutoRecordingEnabled() const { return _autoRecordingEnabled; }
    void setAutoRecordingEnabled(bool enabled) { _autoRecordingEnabled = enabled; }

    // The thumbnails of the last recording; null when it left none.
    VideoThumbnail* createThumbnail() const;
    void setThumbnailFrames(const platform::Vector<platform::SpriteFrame*>& frames) { _thumbnailFrames = frames; }

private:
    ResultRecorder() = default;

    bool _autoRecordingEnabled = false;
    platform::Vector<platform::SpriteFrame*> _thumbnailFrames;
};
