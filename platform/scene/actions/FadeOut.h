#pragma once

#include "platform/scene/actions/FadeTo.h"

namespace platform {

// Fades the target to opacity 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    // A FadeIn of the same duration.
    FadeTo* reverse() const override;
};

} // namespace platform
