#pragma once

#include "platform/transition/TransitionScene.h"

namespace platform {

// In the first half the outgoing scene spins and zooms out to nothing; in the second
// the incoming one spins and zooms in.
class TransitionRotateZoom : public TransitionScene {
public:
    static TransitionRotateZoom* create(float duration, Scene* scene);

    void onEnter() override;

protected:
    TransitionRotateZoom() = default;

private:
    void show(float progress);
};

} // namespace platform
