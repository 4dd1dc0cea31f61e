#pragma once

#include "core/Uncopyable.h"
#include "core/bridge/PendingCallback.h"
#include "core/bridge/Thumbnail.h"

#include "platform/base/Vector.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"

#include <functional>
#include <map>
#include <string>

namespace zf {
namespace core {

// The gameplay recording service on the Java side: recording, metadata, the service's
// screens, and while recording the capture of small stills into engine textures. A node
// only to drive the capture with the scheduler; never in a scene. The game installs its
// own subclass in `manager`; the answers of the Java side reach that instance, on the
// engine thread. Engine thread only.
class EveryplayManager : public platform::Node, private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/video/EveryplayManager";

    // Null until the first getInstance() or an installed subclass.
    static EveryplayManager* manager;
    // Creates a plain instance when none is installed.
    static EveryplayManager* getInstance();

    virtual void setup(const std::string& clientId, const std::string& clientSecret, const std::string& redirectUri);
    // The queries are false when the Java side does not answer.
    virtual bool isSupported();
    virtual bool isReadyForRecording();
    virtual bool canRecording();
    virtual bool isRecording();
    virtual bool isPaused();
    // Each callback replaces a waiting one of its kind and gets the Java side's flag once.
    virtual void startRecording(const std::function<void(bool)>& callback);
    virtual void pauseRecording();
    virtual void resumeRecording();
    virtual void stopRecording(const std::function<void(bool)>& callback);
    virtual void showRecordedVideo(const std::function<void(bool)>& callback);
    virtual void setMaxRecordingMinutes(unsigned int minutes);
    // One compact JSON object of string members, in key order.
    virtual void setMetadata(const std::map<std::string, std::string>& metadata);
    virtual void forceCallBackDidStart(float) {}
    virtual void forceCallBackDidStop(float) {}
    virtual void recordingDidStart(bool started);
    virtual void recordingDidStop(bool stopped);
    virtual void uploadDidComplete(bool uploaded);
    virtual bool isThumbnailEnabled() const { return _thumbnailEnabled; }
    virtual void setThumbnailEnabled(bool enabled) { _thumbnailEnabled = enabled; }
    virtual void setMaxThumbnailCount(int count) { _maxThumbnailCount = count; }
    // Read when the next capture starts.
    virtual void setThumbnailInterval(float seconds) { _thumbnailInterval = seconds; }
    virtual void setThumbnailSize(int width, int height);
    virtual void setThumbnailRotate(video::Thumbnail::DeviceOrientationType rotation) { _thumbnailRotate = rotation; }
    // Moves the first waiting texture of that GL name to the ready ones; another name changes nothing.
    virtual void addThumbnailTexture(int textureName);
    // The ready stills as a thumbnail node; null when none is ready.
    virtual video::Thumbnail* createThumbnail();
    virtual void showPlatform();
    virtual void showPlatformWithPath(const std::string& path);

    // Capture: starts with empty lists unless disabled or running already; every interval
    // one more still until the ready ones reach the maximum. A stop keeps both lists.
    void startThumbnailUpdate();
    void stopThumbnailUpdate();
    void updateThumbnail(float dt);
    // Hands the Java side a new empty texture of the set size to draw the frame into.
    void takeThumbnail();

    bool isCapturing() const;
    int getThumbnailWidth() const { return _thumbnailWidth; }
    int getThumbnailHeight() const { return _thumbnailHeight; }
    float getThumbnailInterval() const { return _thumbnailInterval; }
    video::Thumbnail::DeviceOrientationType getThumbnailRotate() const { return _thumbnailRotate; }
    const platform::Vector<platform::Texture2D*>& getPendingThumbnailTextures() const { return _pendingTextures; }
    const platform::Vector<platform::Texture2D*>& getReadyThumbnailTextures() const { return _readyTextures; }

protected:
    EveryplayManager() = default;

private:
    bool _thumbnailEnabled = false;
    int _maxThumbnailCount = 60;
    float _thumbnailInterval = 1.0f;
    int _thumbnailWidth = 256;
    int _thumbnailHeight = 144;
    video::Thumbnail::DeviceOrientationType _thumbnailRotate = video::Thumbnail::PORTRAIT;
    platform::Vector<platform::Texture2D*> _pendingTextures;
    platform::Vector<platform::Texture2D*> _readyTextures;
    PendingCallback<bool> _recordingStartedCallback;
    PendingCallback<bool> _recordingStoppedCallback;
    PendingCallback<bool> _uploadCompletedCallback;
};

} // namespace core
} // namespace zf
