#pragma once

#include "core/Uncopyable.h"

#include "platform/base/Vector.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

namespace zf {
namespace core {
namespace video {

// The still images captured during a recording as a looping flip-book. The grabs come
// upside down, and turned by a quarter in portrait: the image is flipped and turned back,
// while the node keeps the texture's own size.
class Thumbnail : public platform::Node, private Uncopyable {
public:
    enum DeviceOrientationType : int { LANDSCAPE = 0, PORTRAIT = 1 };

    // Null for an empty list.
    static Thumbnail* create(const platform::Vector<platform::Texture2D*>& textures, DeviceOrientationType orientation);
    // Any value but 1 is landscape.
    static DeviceOrientationType intToDeviceOrientationType(int value);
    // Clockwise degrees: 90 for portrait, else 0.
    static float deviceOrientationToRotate(DeviceOrientationType type);

    bool init() override;
    virtual bool initWithTextures(const platform::Vector<platform::Texture2D*>& textures,
                                  DeviceOrientationType orientation);
    // Each texture for `delay` seconds, `loops` times; a negative count repeats without end.
    // A single texture just stays.
    virtual void startAnimation(float delay, int loops);

    platform::Sprite* getImage() const { return _image; }
    const platform::Vector<platform::Texture2D*>& getTextures() const { return _textures; }

private:
    Thumbnail() = default;

    platform::Sprite* _image = nullptr;
    platform::Vector<platform::Texture2D*> _textures;
};

} // namespace video
} // namespace core
} // namespace zf
