/*
 * Drives the gameplay recorder through static Java calls and brings its answers back through
 * natives, which end in virtual methods of the installed manager. A request with a callback stores
 * it, registers the natives it needs and only then calls Java. During a capture each scheduler
 * tick creates an empty texture, puts it in the pending list and sends its name to Java; the
 * answer with that name moves it to the ready list. createThumbnail builds its node from the ready
 * list and the current rotation.
 */
#include "core/bridge/EveryplayManager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"

#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <new>

namespace zf {
namespace core {

namespace {

using Signature = JNIUtils::NativeMethodSignature;

// Each native only hands its work to the engine thread, where it reaches the installed manager.
template <void (*work)(EveryplayManager*, std::int32_t)>
void nativeIntCallback(platform::JNIEnv*, platform::jobject, std::int32_t value)
{
    // The manager is looked up when the work runs, not when Java calls, so a subclass installed in
    // between still gets the answer.
    SafeCallback::run([value] { work(EveryplayManager::getInstance(), value); });
}

template <void (*work)(EveryplayManager*)>
void nativeVoidCallback(platform::JNIEnv*, platform::jobject)
{
    SafeCallback::run([] { work(EveryplayManager::getInstance()); });
}

// Java sends its flags through the INT signature: 0 is false and any other number, such as 1 or
// -1, is true.
void didStart(EveryplayManager* manager, std::int32_t value)
{
    manager->recordingDidStart(value != 0);
}

void didStop(EveryplayManager* manager, std::int32_t value)
{
    manager->recordingDidStop(value != 0);
}

void didUpload(EveryplayManager* manager, std::int32_t value)
{
    manager->uploadDidComplete(value != 0);
}

void readyTexture(EveryplayManager* manager, std::int32_t value)
{
    manager->addThumbnailTexture(value);
}

void portraitMode(EveryplayManager* manager, std::int32_t value)
{
    manager->setThumbnailRotate(video::Thumbnail::intToDeviceOrientationType(value));
}

void startCapture(EveryplayManager* manager)
{
    manager->startThumbnailUpdate();
}

void stopCapture(EveryplayManager* manager)
{
    manager->stopThumbnailUpdate();
}

platform::Scheduler* scheduler()
{
    return platform::Director::getInstance()->getScheduler();
}

} // namespace

EveryplayManager* EveryplayManager::manager = nullptr;

EveryplayManager* EveryplayManager::getInstance()
{
    // A subclass must be in place before the first call that gets here; later calls find the plain
    // instance and keep it.
    if (manager == nullptr) {
        manager = new EveryplayManager();
    }
    return manager;
}

void EveryplayManager::setup(const std::string& clientId, const std::string& clientSecret,
                             const std::string& redirectUri)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setup", clientId, clientSecret, redirectUri);
}

bool EveryplayManager::isSupported()
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "isSupported");
}

bool EveryplayManager::isReadyForRecording()
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "isReadyForRecording");
}

bool EveryplayManager::canRecording()
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "canRecording");
}

bool EveryplayManager::isRecording()
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "isRecording");
}

bool EveryplayManager::isPaused()
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "isPaused");
}

void EveryplayManager::startRecording(const std::function<void(bool)>& callback)
{
    // Stored before the Java call, so an answer that comes at once finds the callback waiting. The
    // capture natives are registered here too, to be in place before recording can ask for stills.
    _recordingStartedCallback.set(callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackRecordingDidStart", Signature::INT,
                                     &nativeIntCallback<&didStart>);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackStartThumbnailUpdate", Signature::VOID_NO_ARGS,
                                     &nativeVoidCallback<&startCapture>);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackReadyThumbnailTextureId", Signature::INT,
                                     &nativeIntCallback<&readyTexture>);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackReadyThumbnailPortraitMode", Signature::INT,
                                     &nativeIntCallback<&portraitMode>);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "startRecording");
}

void EveryplayManager::pauseRecording()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "pauseRecording");
}

void EveryplayManager::resumeRecording()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "resumeRecording");
}

void EveryplayManager::stopRecording(const std::function<void(bool)>& callback)
{
    _recordingStoppedCallback.set(callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackStopThumbnailUpdate", Signature::VOID_NO_ARGS,
                                     &nativeVoidCallback<&stopCapture>);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackRecordingDidStop", Signature::INT,
                                     &nativeIntCallback<&didStop>);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "stopRecording");
}

void EveryplayManager::showRecordedVideo(const std::function<void(bool)>& callback)
{
    _uploadCompletedCallback.set(callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackUploadDidComplete", Signature::INT,
                                     &nativeIntCallback<&didUpload>);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "showRecordedVideo");
}

void EveryplayManager::setMaxRecordingMinutes(unsigned int minutes)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setMaxRecordingMinutes", static_cast<int>(minutes));
}

void EveryplayManager::setMetadata(const std::map<std::string, std::string>& metadata)
{
    // The metadata crosses as one JSON string: level 3 and mode hard give
    // {"level":"3","mode":"hard"}, with the number quoted, and an empty map gives {}.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : metadata) {
        // The lengths are passed explicitly, so text with a zero byte inside is not cut short.
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setMetadata", std::string(buffer.GetString(), buffer.GetSize()));
}

void EveryplayManager::recordingDidStart(bool started)
{
    _recordingStartedCallback.answer(started);
}

void EveryplayManager::recordingDidStop(bool stopped)
{
    _recordingStoppedCallback.answer(stopped);
}

void EveryplayManager::uploadDidComplete(bool uploaded)
{
    _uploadCompletedCallback.answer(uploaded);
}

void EveryplayManager::setThumbnailSize(int width, int height)
{
    // takeThumbnail reads these fields for each new texture, so a change during a capture affects
    // the next still; textures already in the lists keep their size.
    _thumbnailWidth = width;
    _thumbnailHeight = height;
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setThumbnailSize", width, height);
}

void EveryplayManager::addThumbnailTexture(int textureName)
{
    for (platform::Texture2D* texture : _pendingTextures) {
        if (static_cast<int>(texture->getName()) == textureName) {
            // Added to the ready list before it leaves the pending one, so a list holds it
            // throughout. The erase changes the list being looped over, so the loop must not go on
            // after it.
            _readyTextures.pushBack(texture);
            _pendingTextures.eraseObject(texture);
            return;
        }
    }
}

video::Thumbnail* EveryplayManager::createThumbnail()
{
    return video::Thumbnail::create(_readyTextures, _thumbnailRotate);
}

void EveryplayManager::showPlatform()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "showPlatform");
}

void EveryplayManager::showPlatformWithPath(const std::string& path)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "showPlatformWithPath", path);
}

bool EveryplayManager::isCapturing() const
{
    // The scheduler itself holds the running state, keyed by selector and target, so start, stop
    // and this query must name the same pair.
    return scheduler()->isScheduled(PLATFORM_SCHEDULE_SELECTOR(EveryplayManager::updateThumbnail), this);
}

void EveryplayManager::startThumbnailUpdate()
{
    // A second start during a capture must not reach the clearing below, which would drop the
    // stills already taken.
    if (!isThumbnailEnabled() || isCapturing()) {
        return;
    }
    // Cleared at the start rather than at the stop, so createThumbnail can still use the ready
    // stills after a capture ends.
    _pendingTextures.clear();
    _readyTextures.clear();
    scheduler()->schedule(PLATFORM_SCHEDULE_SELECTOR(EveryplayManager::updateThumbnail), this, _thumbnailInterval,
                          false);
}

void EveryplayManager::stopThumbnailUpdate()
{
    scheduler()->unschedule(PLATFORM_SCHEDULE_SELECTOR(EveryplayManager::updateThumbnail), this);
}

void EveryplayManager::updateThumbnail(float)
{
    // Stills waiting for Java do not count. With the default maximum of 60, a tick that finds 59
    // ready takes another and one that finds 60 ends the capture; a maximum of 0 ends it at the
    // first tick.
    if (static_cast<int>(_readyTextures.size()) < _maxThumbnailCount) {
        takeThumbnail();
    } else {
        stopThumbnailUpdate();
    }
}

void EveryplayManager::takeThumbnail()
{
    auto* texture = new (std::nothrow) platform::Texture2D();
    if (texture == nullptr) {
        return;
    }
    // The default 256 by 144 at 4 bytes a pixel gives 147456 bytes. A negative side gives a
    // meaningless length, which the check below keeps from being used.
    const std::size_t length = static_cast<std::size_t>(_thumbnailWidth) * static_cast<std::size_t>(_thumbnailHeight) *
        platform::Texture2D::bytesPerPixel(platform::Texture2D::PixelFormat::RGBA8888);
    const bool made = _thumbnailWidth > 0 && _thumbnailHeight > 0 &&
        texture->initWithData(
            nullptr, length, platform::Texture2D::PixelFormat::RGBA8888, _thumbnailWidth, _thumbnailHeight,
            platform::Size(static_cast<float>(_thumbnailWidth), static_cast<float>(_thumbnailHeight)));
    if (made) {
        _pendingTextures.pushBack(texture);
    }
    // Gives up the reference from new. A texture that was made lives on in the pending list, which
    // keeps the pointer valid below.
    texture->release();
    if (made) {
        // Sent only once the texture is pending, so that addThumbnailTexture can find the name
        // Java answers with.
        JNIUtils::callStaticVoidMethod(CLASS_NAME, "takeThumbnail", static_cast<int>(texture->getName()));
    }
}

} // namespace core
} // namespace zf
