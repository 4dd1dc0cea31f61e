/*
 * Asks Java to let the player pick a picture and keeps the callback and path until the answer. The
 * native may arrive on another thread, so executePickCallback only queues deliver, which uses the
 * stored members on the engine thread.
 */
#include "core/bridge/ImagePickerAndroid.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"

#include <cstdint>
#include <utility>

namespace zf {
namespace core {

namespace {

void nativeExecutePickCallback(platform::JNIEnv*, platform::jobject, std::int32_t result)
{
    ImagePickerAndroid::getInstance()->executePickCallback(result);
}

} // namespace

ImagePickerAndroid* ImagePickerAndroid::getInstance()
{
    static ImagePickerAndroid instance;
    return &instance;
}

void ImagePickerAndroid::pickAndSaveImage(const std::string& path, float size, const Callback& callback)
{
    _callback = callback;
    _path = path;
    JNIUtils::registerNativeCallBack(CLASS_NAME, "executePickCallback", JNIUtils::NativeMethodSignature::INT,
                                     &nativeExecutePickCallback);
    // The fraction is dropped, so 256.9 is sent as 256.
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "pickAndSaveImage", path, static_cast<int>(size));
}

void ImagePickerAndroid::executePickCallback(image::picker::PickResult result)
{
    SafeCallback::run([this, result] { deliver(result); });
}

void ImagePickerAndroid::deliver(image::picker::PickResult result)
{
    Callback callback = std::move(_callback);
    // A moved-from function has no specified content, so it is cleared explicitly.
    _callback = nullptr;
    if (callback) {
        // The callback gets its own copy of the path, so starting another pick inside it does not
        // change its argument.
        callback(result, result == image::picker::PICKED ? _path : std::string());
    }
}

} // namespace core
} // namespace zf
