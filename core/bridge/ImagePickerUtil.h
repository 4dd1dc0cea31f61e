#pragma once

#include "core/bridge/ImagePickerAndroid.h"

#include <string>

namespace zf {
namespace core {

// Lets the player pick a picture, saved as a PNG of `size` pixels at `path`; the callback
// gets the result and the path (empty unless picked) once, on the engine thread.
class ImagePickerUtil {
public:
    ImagePickerUtil() = delete;

    static void pickAndSaveImage(const std::string& path, float size, const ImagePickerAndroid::Callback& callback);
};

} // namespace core
} // namespace zf
