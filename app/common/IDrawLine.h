#pragma once

#include "platform/base/Vec2.h"

#include <functional>

// A line drawn over time that reports its moving pen tip.
class IDrawLine {
public:
    // The line, the pen tip in the line's parent's space, and whether this is the last call.
    using DrawCallback = std::function<void(IDrawLine* line, const platform::Vec2& point, bool done)>;

    virtual void toPhysicsObject(bool dynamic) = 0;
    virtual void startDrawAnimation(float delay, const DrawCallback& callback) = 0;
    virtual void updateDrawAngle(float dt) = 0;

protected:
    ~IDrawLine() = default;
};
