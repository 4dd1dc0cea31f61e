#pragma once

#include "platform/transition/TransitionEdge.h"
#include "platform/transition/TransitionScene.h"

namespace platform {

// The incoming scene moves in from an edge over the outgoing one, slowing at the end.
class TransitionMoveIn : public TransitionScene {
public:
    static TransitionMoveIn* create(float duration, Scene* scene, TransitionEdge from);

    void onEnter() override;

protected:
    explicit TransitionMoveIn(TransitionEdge from) : _from(from) {}

private:
    TransitionEdge _from;
};

} // namespace platform
