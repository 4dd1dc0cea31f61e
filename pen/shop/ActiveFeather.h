#pragma once

#include "pen/shop/Feather.h"
#include "platform/base/Vec2.h"

namespace platform {
class Action;
}

// The pen that follows the finger while a line is drawn: hidden until shown, rocking
// in proportion to the distance drawn, tilting away and fading when hidden.
class ActiveFeather : public Feather {
public:
    // Seconds of rocking per point of finger movement: 40 points make one half-swing.
    static constexpr float ROCK_SECONDS_PER_POINT = 0.005f;

    static ActiveFeather* create(const Pen& pen);
    ~ActiveFeather() override;

    void show();
    void move(const platform::Vec2& delta);
    void hide();

private:
    ActiveFeather() = default;
    bool initWithPen(const Pen& pen);

    // Driven only by move, never by the action manager.
    platform::Action* _rocking = nullptr;
};
