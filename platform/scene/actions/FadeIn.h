#pragma once

#include "platform/scene/actions/FadeTo.h"

namespace platform {

// Fades the target to opacity 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    // A FadeOut of the same duration.
    FadeTo* reverse() const override;
};

} // namespace platform
