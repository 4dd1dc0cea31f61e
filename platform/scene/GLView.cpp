/*
 * Fits a design area into the frame and turns raw input into dispatched events. Layout has two
 * steps: layOutForFrame picks the design size, then updateViewport derives the viewport and the
 * scales, which frameToDesign uses to map points back. A resize under a running scene takes only
 * the second step, so the design size holds. Touches are tracked by id from began until ended or
 * cancelled, and the view keeps them alive meanwhile; keys are passed on untracked.
 */
#include "platform/scene/GLView.h"

#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/Touch.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

GLContextAttrs g_contextAttrs;

// The widest aspect screens are laid out for.
constexpr double WIDEST_ASPECT_WIDTH = 16.0;
constexpr double WIDEST_ASPECT_HEIGHT = 9.0;
// Bands thinner than this in all are left out: the design area stretches over them.
constexpr float NARROWEST_BANDS_PIXELS = 2.0f;

} // namespace

GLView::~GLView()
{
    // Touches still down are released without a cancelled event; listeners hear one only if
    // cancelAllTouches ran earlier.
    for (auto& entry : _activeTouches) {
        entry.second->release();
    }
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    g_contextAttrs = attrs;
}

const GLContextAttrs& GLView::getGLContextAttrs()
{
    return g_contextAttrs;
}

void GLView::setFrameSize(float width, float height)
{
    _frameSize = Size(width, height);
    if (holdsRunningLayout()) {
        updateViewport();
    } else {
        layOutForFrame();
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    _hasDesignResolution = true;
    layOutForFrame();
}

bool GLView::holdsRunningLayout() const
{
    Director* director = Director::getInstance();
    return director->getOpenGLView() == this && director->getRunningScene() != nullptr;
}

void GLView::layOutForFrame()
{
    bool hasFrame = _frameSize.width > 0.0f && _frameSize.height > 0.0f;
    if (!_hasDesignResolution || !hasFrame || _requestedDesignSize.width <= 0.0f) {
        _designSize = _hasDesignResolution ? _requestedDesignSize : _frameSize;
    } else {
        // FIXED_WIDTH: the design width spans the frame, the height follows its aspect.
        double designWidth = _requestedDesignSize.width;
        // A 2400x1080 frame with design width 640 gives 288 here, below the 360 of 16:9, so the
        // design area becomes 640x360.
        double followingHeight = std::ceil(static_cast<double>(_frameSize.height) * designWidth / _frameSize.width);
        double widestHeight = std::ceil(designWidth * WIDEST_ASPECT_HEIGHT / WIDEST_ASPECT_WIDTH);
        _designSize =
            Size(static_cast<float>(designWidth), static_cast<float>(std::max(followingHeight, widestHeight)));
    }
    updateViewport();
}

void GLView::updateViewport()
{
    bool hasFrame = _frameSize.width > 0.0f && _frameSize.height > 0.0f;
    if (!_hasDesignResolution || !hasFrame || _designSize.width <= 0.0f || _designSize.height <= 0.0f) {
        _viewport = Rect(Vec2::ZERO, _frameSize);
        // Unit scales keep frameToDesign from dividing by zero when there is nothing to fit.
        _scaleX = _scaleY = 1.0f;
        return;
    }
    // The whole design area at the largest scale that fits, centred.
    float scale = std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
    float width = _frameSize.width;
    float height = _frameSize.height;
    // With 640x360 in a 2400x1080 frame the scale is 3, so the width shrinks to 1920 and the
    // viewport starts at x 240.
    if (width - _designSize.width * scale >= NARROWEST_BANDS_PIXELS) {
        width = std::round(_designSize.width * scale);
    }
    if (height - _designSize.height * scale >= NARROWEST_BANDS_PIXELS) {
        height = std::round(_designSize.height * scale);
    }
    _viewport = Rect(std::floor((_frameSize.width - width) / 2.0f), std::floor((_frameSize.height - height) / 2.0f),
                     width, height);
    // Taken from the final size, so the two scales can differ slightly where a thin band was
    // stretched over.
    _scaleX = width / _designSize.width;
    _scaleY = height / _designSize.height;
}

Vec2 GLView::frameToDesign(const Vec2& framePoint) const
{
    // Frame y runs down and design y runs up, hence the flip; in the 2400x1080 frame, (1200, 540)
    // maps to (320, 180).
    return Vec2((framePoint.x - _viewport.origin.x) / _scaleX,
                (_frameSize.height - framePoint.y - _viewport.origin.y) / _scaleY);
}

void GLView::handleTouch(TouchPhase phase, int id, const Vec2& designPoint)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    auto found = _activeTouches.find(id);
    if (phase == TouchPhase::BEGAN) {
        if (found != _activeTouches.end() || _activeTouches.size() >= MAX_TOUCHES) {
            return;
        }
        auto* touch = new Touch(id, designPoint);
        _activeTouches.emplace(id, touch);
        EventTouch event(phase, {touch});
        dispatcher->dispatchEvent(&event);
        return;
    }
    if (found == _activeTouches.end()) {
        return;
    }
    Touch* touch = found->second;
    touch->moveTo(designPoint);
    bool ends = phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED;
    // Erased before the dispatch, so a callback that calls cancelAllTouches cannot end this touch
    // twice; the release waits because the event still points to it.
    if (ends) {
        _activeTouches.erase(found);
    }
    EventTouch event(phase, {touch});
    dispatcher->dispatchEvent(&event);
    if (ends) {
        touch->release();
    }
}

void GLView::cancelAllTouches()
{
    // Each pass erases its entry, which lets the loop end; begin is fetched anew because callbacks
    // may change the map.
    while (!_activeTouches.empty()) {
        auto first = _activeTouches.begin();
        handleTouch(TouchPhase::CANCELLED, first->first, first->second->getLocation());
    }
}

void GLView::handleKey(int keyCode, bool pressed)
{
    EventKeyboard event(static_cast<EventKeyboard::KeyCode>(keyCode), pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace platform
