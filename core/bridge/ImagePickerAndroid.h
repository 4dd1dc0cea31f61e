#pragma once

#include "core/Uncopyable.h"

#include <functional>
#include <string>

namespace zf {
namespace core {

namespace image {
namespace picker {
// 1: a picture was picked and saved at the requested path; any other value: none was.
using PickResult = int;
constexpr PickResult PICKED = 1;
} // namespace picker
} // namespace image

// The platform's picture picker on the Java side. One request at a time: a new one
// replaces the waiting callback and path. Each request's callback runs once, on the
// engine thread; a second answer finds it cleared. Engine thread only.
class ImagePickerAndroid : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/image/picker/ImagePickerManager";

    using Callback = std::function<void(image::picker::PickResult, const std::string& path)>;

    static ImagePickerAndroid* getInstance();

    // The size reaches the Java side truncated toward zero.
    void pickAndSaveImage(const std::string& path, float size, const Callback& callback);
    // The Java side's answer, from any thread: handed to the engine thread, where the
    // callback gets the result and the path when picked, "" otherwise.
    void executePickCallback(image::picker::PickResult result);

private:
    ImagePickerAndroid() = default;

    void deliver(image::picker::PickResult result);

    std::string _path;
    Callback _callback;
};

} // namespace core
} // namespace zf
