#include "platform/render/TexturePixels.h"

#include "platform/render/Image.h"

namespace platform {

TexturePixels TexturePixels::fromFile(const std::string& path)
{
    TexturePixels pixels;
    Image image;
    if (!image.initWithImageFile(path)) {
        return pixels;
    }
    image.premultiplyAlpha();
    pixels.width = image.getWidth();
    pixels.height = image.getHeight();
    pixels.texelBlocks = TexelBlockMap(image.getData(), pixels.width, pixels.height, 4);
    pixels.rgba = image.takeData();
    return pixels;
}

} // namespace platform
