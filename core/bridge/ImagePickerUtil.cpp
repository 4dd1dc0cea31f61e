/*
 * Gives callers a static entry to the picker by forwarding the request unchanged to the single
 * ImagePickerAndroid instance.
 */
#include "core/bridge/ImagePickerUtil.h"

namespace zf {
namespace core {

void ImagePickerUtil::pickAndSaveImage(const std::string& path, float size,
                                       const ImagePickerAndroid::Callback& callback)
{
    ImagePickerAndroid::getInstance()->pickAndSaveImage(path, size, callback);
}

} // namespace core
} // namespace zf
