#pragma once

#include "app/transition/TransitionCard.h"

// A card of the outgoing screen drops off below the window.
class TransitionCardTearOff : public TransitionCard {
public:
    static constexpr float END_ROTATION = 10.0f;

    static TransitionCardTearOff* create(float duration, platform::Scene* scene);
    // The part of the outgoing screen that drops; read when a transition starts.
    static void setRect(const platform::Rect& cardRect) { rect = cardRect; }

protected:
    void sceneOrder() override;
    void startCard() override;

private:
    TransitionCardTearOff() = default;

    static platform::Rect rect;
};
