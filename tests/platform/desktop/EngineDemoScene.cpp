/*
 * Draws three flat squares per frame from a little state: the elapsed time and the marker's place
 * and pressed flag. Touch listeners set up in init() write the marker state, update() advances the
 * time, and draw() only reads both. Nothing moves unless init() succeeded, since it also schedules
 * the updates.
 */
#include "tests/platform/desktop/EngineDemoScene.h"

#include "platform/render/BlendFunc.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kMarkerSize = 60.0f;
constexpr float kSwingSize = 120.0f;
const Color4B kBackdrop {24, 28, 48, 255};
const Color4B kBlue {62, 191, 240, 255};
const Color4B kPink {238, 135, 180, 255};
const Color4B kIdleMarker {200, 200, 200, 255};

} // namespace

EngineDemoScene* EngineDemoScene::create()
{
    auto* scene = new (std::nothrow) EngineDemoScene();
    // A failed allocation skips init(), so null reaches the helper together with false.
    return autoreleaseIfInitialized(scene, scene != nullptr && scene->init());
}

bool EngineDemoScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    const Size& size = getContentSize();
    _marker = Vec2(size.width / 2, size.height / 3);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        _marker = touch->getLocation();
        _pressed = true;
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) { _marker = touch->getLocation(); };
    listener->onTouchEnded = [this](Touch*, Event*) { _pressed = false; };
    // Must follow the assignment above, because it takes the handler onTouchEnded holds at this
    // moment; a cancelled touch then also clears the pressed state.
    listener->onTouchCancelled = listener->onTouchEnded;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
    return true;
}

void EngineDemoScene::update(float dt)
{
    _time += dt;
}

void EngineDemoScene::addRect(Renderer* renderer, const AffineTransform& transform, const Vec2& centre, float size,
                              const Color4B& color) const
{
    Vertex quad[4];
    const float half = size / 2;
    // Corners go low-left, low-right, high-left, high-right. A centre of (100, 50) and a size of
    // 60 give x 70 or 130 and y 20 or 80.
    const float xs[4] = {centre.x - half, centre.x + half, centre.x - half, centre.x + half};
    const float ys[4] = {centre.y - half, centre.y - half, centre.y + half, centre.y + half};
    for (int corner = 0; corner < 4; ++corner) {
        quad[corner].x = xs[corner];
        quad[corner].y = ys[corner];
        quad[corner].r = color.r;
        quad[corner].g = color.g;
        quad[corner].b = color.b;
        quad[corner].a = color.a;
    }
    renderer->addQuads(getGlobalZOrder(), nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quad, 1, transform);
}

void EngineDemoScene::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    const Size& size = getContentSize();
    // The backdrop is a square too, so it takes the longer side: on 960 by 640 it overhangs by 160
    // above and below.
    float side = std::max(size.width, size.height);
    addRect(renderer, transform, Vec2(size.width / 2, size.height / 2), side, kBackdrop);
    // At a width of 960 the offset runs from -360 to 360, which leaves 60 between the square's
    // edge and the screen's side at each extreme.
    float swing = static_cast<float>(std::sin(_time * 2.0)) * (size.width / 2 - kSwingSize);
    addRect(renderer, transform, Vec2(size.width / 2 + swing, size.height * 2 / 3), kSwingSize, kBlue);
    addRect(renderer, transform, _marker, kMarkerSize, _pressed ? kPink : kIdleMarker);
}

} // namespace platform
