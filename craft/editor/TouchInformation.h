#pragma once

#include "core/Uncopyable.h"
#include "platform/render/DrawNode.h"

namespace platform {
class Touch;
}

// The fading circle under a finger of the edit handle. It holds its touch until it dies,
// then fades out where the finger lifted and removes itself.
class TouchInformation : public platform::DrawNode, private zf::core::Uncopyable {
public:
    static constexpr float FADE_SECONDS = 0.15f;

    static TouchInformation* create(platform::Touch* touch);
    ~TouchInformation() override;

    // The touch's current location becomes its start location.
    void flushStartLocation();
    const platform::Vec2& getStartLocation() const { return _startLocation; }
    // Null once dying.
    platform::Touch* getTouch() const { return _touch; }
    void die();
    bool isDying() const { return _dying; }

    void update(float dt) override;

private:
    TouchInformation() = default;
    bool initWithTouch(platform::Touch* touch);
    void redraw();

    platform::Touch* _touch = nullptr;
    platform::Vec2 _startLocation;
    float _progress = 0.0f;
    bool _dying = false;
    platform::Vec2 _lastLocation;
};
