#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Label;
}

// A number that counts from one value to another over 40 frames.
class AnimateCounter : public platform::Node {
public:
    static constexpr int FRAMES = 40;

    static AnimateCounter* create(int fontSize, int value);

    // Replaces a running count at once.
    void startAnimation(int from, int to);
    // Shows the value now; a running count overwrites it on its next frame.
    void setCoin(int value);
    void update(float dt) override;

    platform::Label* getLabel() const { return _label; }

private:
    AnimateCounter() = default;
    bool initWithValue(int fontSize, int value);
    void show(float value);

    float _current = 0.0f;
    float _target = 0.0f;
    float _step = 0.0f;
    platform::Label* _label = nullptr;
    bool _counting = false;
};
