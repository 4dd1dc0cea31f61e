#pragma once

#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Scales the target from its current scale to (scaleX, scaleY), through setScaleX and
// setScaleY. Absolute, so it has no reverse (reverse() returns null).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float duration, float scaleX, float scaleY);

    // The scale given at creation; ScaleBy reads it as factors.
    float _givenX = 1.0f;
    float _givenY = 1.0f;
    float _startX = 1.0f;
    float _startY = 1.0f;
    float _endX = 1.0f;
    float _endY = 1.0f;
};

} // namespace platform
