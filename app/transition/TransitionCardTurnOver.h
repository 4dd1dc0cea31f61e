#pragma once

#include "app/transition/TransitionCard.h"

// A card of the outgoing screen turns up and away over the top left.
class TransitionCardTurnOver : public TransitionCard {
public:
    static constexpr float END_ROTATION = -20.0f;

    static TransitionCardTurnOver* create(float duration, platform::Scene* scene);
    // The part of the outgoing screen that turns over; read when a transition starts.
    static void setRect(const platform::Rect& cardRect) { rect = cardRect; }

protected:
    void sceneOrder() override;
    void startCard() override;

private:
    TransitionCardTurnOver() = default;

    static platform::Rect rect;
};
