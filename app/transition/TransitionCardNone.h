#pragma once

#include "app/transition/TransitionCard.h"

// No animation: the sound plays and the new screen takes over on the next tick.
class TransitionCardNone : public TransitionCard {
public:
    static TransitionCardNone* create(float duration, platform::Scene* scene);

protected:
    void startCard() override;

private:
    TransitionCardNone() = default;
};
