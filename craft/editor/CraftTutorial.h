#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

// The tutorial's hand cursor: a ring under the finger, a ring that spreads and fades, and
// the hand, pressing in place or dragging along a vector.
class CraftTutorial : public platform::Node, private zf::core::Uncopyable {
public:
    static CraftTutorial* create(float cursorRotation);

    void startCursorTouchAnimation();
    void startMoveAction(const platform::Vec2& delta);

    platform::Sprite* getTouchRing() const { return _touchRing; }
    platform::Sprite* getWaveRing() const { return _waveRing; }
    platform::Sprite* getCursor() const { return _cursor; }

private:
    CraftTutorial() = default;
    bool initWithRotation(float cursorRotation);

    platform::Sprite* _touchRing = nullptr;
    platform::Sprite* _waveRing = nullptr;
    platform::Sprite* _cursor = nullptr;
};
