#pragma once

#include "platform/scene/actions/ScaleTo.h"

namespace platform {

// Multiplies the target's scale by (factorX, factorY) over the duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Scales by the inverse factors; null when a factor is 0.
    ScaleBy* reverse() const override;
};

} // namespace platform
