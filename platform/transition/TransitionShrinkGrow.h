#pragma once

#include "platform/transition/TransitionScene.h"

namespace platform {

// The outgoing scene shrinks to nothing while the incoming one grows to full size.
class TransitionShrinkGrow : public TransitionScene {
public:
    static TransitionShrinkGrow* create(float duration, Scene* scene);

    void onEnter() override;

protected:
    TransitionShrinkGrow() = default;
};

} // namespace platform
