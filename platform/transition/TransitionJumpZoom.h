#pragma once

#include "platform/transition/TransitionScene.h"

namespace platform {

// Four quarters: the outgoing scene shrinks to half, then jumps away to the left;
// the incoming one jumps in from the right at half size, then grows.
class TransitionJumpZoom : public TransitionScene {
public:
    static TransitionJumpZoom* create(float duration, Scene* scene);

    void onEnter() override;

protected:
    TransitionJumpZoom() = default;

private:
    void show(float progress);
};

} // namespace platform
