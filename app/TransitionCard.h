#pragma once

#include "platform/base/Rect.h"
#include "platform/scene/transition/TransitionScene.h"

namespace platform {
class Sprite;
}

// The base of the card-style transitions: one scene drawn once into an image, cut into
// a card and the full-width strips above and below it.
class TransitionCard : public platform::TransitionScene {
public:
    struct SceneParts {
        platform::Sprite* card = nullptr;
        platform::Sprite* top = nullptr;
        platform::Sprite* bottom = nullptr;
    };

    ~TransitionCard() override = 0;

    void onEnter() override;

    // Null parts when the image cannot be made; strips that would be empty are null.
    virtual SceneParts splitScene(platform::Scene* scene, const platform::Rect& rect);

protected:
    TransitionCard() = default;

    // The kind's own animation, once the transition has started.
    virtual void startCard() = 0;
    // Runs the card's movement, then the finish step, then takes the card away. Without a
    // card the transition still finishes after the movement's time.
    void runCardThenFinish(platform::Sprite* card, platform::FiniteTimeAction* movement);
};
