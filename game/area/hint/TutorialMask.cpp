/*
 * Makes a dark cover with a hole in it by clipping a dark layer with a sprite stretched to the
 * window. The clip is inverted, so the layer is drawn where the stencil is not. Cursors are
 * children of the mask and not of the clipping node, so the stencil does not cut them and they
 * draw over the dark.
 */
#include "game/area/hint/TutorialMask.h"

#include "platform/render/ClippingNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "ui/effect/Cursor.h"

#include <new>

TutorialMask* TutorialMask::create(const platform::Rect& window)
{
    auto* mask = new (std::nothrow) TutorialMask();
    return platform::autoreleaseIfInitialized(mask, mask != nullptr && mask->initWithWindow(window));
}

bool TutorialMask::initWithWindow(const platform::Rect& window)
{
    if (!Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    _clipping = platform::ClippingNode::create();
    if (_clipping == nullptr) {
        return false;
    }
    _clipping->setInverted(true);
    _clipping->setAlphaThreshold(STENCIL_ALPHA_THRESHOLD);
    // Opacity passes down one level at a time, so without this a fade of the mask would stop here
    // and miss the dark layer.
    _clipping->setCascadeOpacityEnabled(true);

    platform::LayerColor* dark = platform::LayerColor::create(platform::Color4B(0, 0, 0, 255));
    if (dark == nullptr) {
        return false;
    }
    dark->setOpacity(DARK_OPACITY);
    _clipping->addChild(dark);

    // Without the window's frame the whole screen stays dark.
    if (platform::Sprite* stencil = platform::Sprite::createWithSpriteFrameName(WINDOW_FRAME)) {
        const platform::Size frame = stencil->getContentSize();
        // A frame 50 wide and a window 200 wide give a scale of 4. An empty frame gets scale 0
        // instead of a division by zero.
        stencil->setScaleX(frame.width > 0.0f ? window.size.width / frame.width : 0.0f);
        stencil->setScaleY(frame.height > 0.0f ? window.size.height / frame.height : 0.0f);
        stencil->setPosition(window.getMidX(), window.getMidY());
        _clipping->setStencil(stencil);
    }
    addChild(_clipping);
    return true;
}

void TutorialMask::addCursor(const platform::Vec2& position, float scale, float rotation)
{
    Cursor* cursor = Cursor::create();
    if (cursor == nullptr) {
        return;
    }
    cursor->setAnchorPoint({0.5f, 1.0f});
    cursor->setScale(scale);
    cursor->setRotation(rotation);
    cursor->setPosition(position);
    addChild(cursor);
    cursor->startTapAction();
}
