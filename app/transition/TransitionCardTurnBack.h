#pragma once

#include "app/transition/TransitionCard.h"

// The whole incoming screen swings down into place from above the top left.
class TransitionCardTurnBack : public TransitionCard {
public:
    static constexpr float START_ROTATION = -20.0f;

    static TransitionCardTurnBack* create(float duration, platform::Scene* scene);

protected:
    void startCard() override;

private:
    TransitionCardTurnBack() = default;
};
