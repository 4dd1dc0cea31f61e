#pragma once

#include <cstdint>

namespace platform {

class Renderer;
class RenderTexture;
class Scene;
class Texture2D;

// A render texture of the window's size that a scene is drawn into, frame by frame.
// It is made on the first capture with a renderer; without one (no GL), or when it
// cannot be made, captures give null and the caller draws the scene directly.
class SceneCapture {
public:
    SceneCapture() = default;
    ~SceneCapture();
    SceneCapture(const SceneCapture&) = delete;
    SceneCapture& operator=(const SceneCapture&) = delete;

    // Queues the scene's drawing into the texture (cleared to transparent first) and
    // returns the texture, bottom row first.
    Texture2D* capture(Renderer* renderer, Scene* scene, std::uint32_t flags);
    // The render texture once a capture made it.
    RenderTexture* getRenderTexture() const { return _renderTexture; }

private:
    RenderTexture* _renderTexture = nullptr;
    bool _failed = false;
};

} // namespace platform
