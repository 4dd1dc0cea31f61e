/*
 * Makes one render texture on the first capture, reuses it for later ones, and records the scene
 * between its begin and end calls. A failed creation is remembered and not tried again.
 */
#include "platform/transition/SceneCapture.h"

#include "platform/render/RenderTexture.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace platform {

SceneCapture::~SceneCapture()
{
    safeRelease(_renderTexture);
}

Texture2D* SceneCapture::capture(Renderer* renderer, Scene* scene, std::uint32_t flags)
{
    if (renderer == nullptr || _failed) {
        return nullptr;
    }
    if (_renderTexture == nullptr) {
        Size size = Director::getInstance()->getWinSize();
        // Rounded up so that a fractional window size is still covered: 100.5 gives 101.
        _renderTexture =
            RenderTexture::create(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
        if (_renderTexture == nullptr) {
            _failed = true;
            return nullptr;
        }
        // This reference is the one the destructor releases.
        _renderTexture->retain();
    }
    _renderTexture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    scene->visit(renderer, AffineTransform::IDENTITY, flags);
    _renderTexture->end();
    return _renderTexture->getTexture();
}

} // namespace platform
