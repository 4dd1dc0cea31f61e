#pragma once

#include "platform/transition/TransitionEdge.h"
#include "platform/transition/TransitionScene.h"

namespace platform {

// The incoming scene slides in from an edge and pushes the outgoing one out across
// the opposite edge.
class TransitionSlideIn : public TransitionScene {
public:
    static TransitionSlideIn* create(float duration, Scene* scene, TransitionEdge from);

    void onEnter() override;

protected:
    explicit TransitionSlideIn(TransitionEdge from) : _from(from) {}

private:
    TransitionEdge _from;
};

} // namespace platform
