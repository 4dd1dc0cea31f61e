#pragma once

#include "platform/base/Rect.h"
#include "platform/scene/actions/ActionInterval.h"
#include "platform/transition/TransitionScene.h"

namespace platform {
class Sprite;
}

// The base of the card-style transitions: one scene drawn once into an image, cut into
// a card with a drop shadow and the full-width strips above and below it.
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
    void runCardThenFinish(platform::Node* card, platform::FiniteTimeAction* movement);
    // A strip that waits, moves to a place over the given time, then takes itself away.
    void slideStrip(platform::Sprite* strip, const platform::Vec2& anchor, const platform::Vec2& from, float wait,
                    float seconds, const platform::Vec2& to);

    static constexpr int CARD_Z_ORDER = 3;
    static constexpr int STRIP_Z_ORDER = 2;

    // An eased rotation and move at once, over the transition's time.
    static platform::ActionInterval* turnAndMove(float seconds, float rotation, const platform::Vec2& position);
    // An eased scale and move at once.
    static platform::ActionInterval* scaleAndMove(float seconds, float scale, const platform::Vec2& position);
    // The node's box in window coordinates.
    static platform::Rect worldBox(const platform::Node* node);
    // The node's box in its parent's space, moved by the offset of that space from the window.
    static platform::Rect movedToWindow(const platform::Node* node);
    static float windowHeight();
};
