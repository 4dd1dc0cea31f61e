#include "platform/scene/GLView.h"

#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/Touch.h"

#include <cmath>

namespace platform {

namespace {
GLContextAttrs g_contextAttrs;
}

GLView::~GLView()
{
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
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    _hasDesignResolution = true;
    updateDesignResolution();
}

void GLView::updateDesignResolution()
{
    bool hasFrame = _frameSize.width > 0.0f && _frameSize.height > 0.0f;
    if (!_hasDesignResolution || !hasFrame || _requestedDesignSize.width <= 0.0f) {
        _designSize = _hasDesignResolution ? _requestedDesignSize : _frameSize;
        _scaleX = _scaleY = 1.0f;
        return;
    }
    // FIXED_WIDTH: the design width spans the frame, the height follows its aspect.
    double designWidth = _requestedDesignSize.width;
    double designHeight = std::ceil(static_cast<double>(_frameSize.height) * designWidth / _frameSize.width);
    _designSize = Size(static_cast<float>(designWidth), static_cast<float>(designHeight));
    _scaleX = _scaleY = static_cast<float>(_frameSize.width / designWidth);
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
