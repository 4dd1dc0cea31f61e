/*
 * Swings a picture of the whole incoming scene about its top left corner, from a tilt to upright,
 * over the outgoing scene.
 */
#include "app/transition/TransitionCardTurnBack.h"

#include "platform/render/Sprite.h"

#include <new>

TransitionCardTurnBack* TransitionCardTurnBack::create(float duration, platform::Scene* scene)
{
    return initialized(new (std::nothrow) TransitionCardTurnBack(), duration, scene);
}

void TransitionCardTurnBack::startCard()
{
    const platform::Size size = _inScene->getContentSize();
    const SceneParts parts = splitScene(_inScene, platform::Rect(0.0f, 0.0f, size.width, size.height));
    if (parts.card != nullptr) {
        parts.card->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        parts.card->setRotation(START_ROTATION);
        // For a scene of 600 by 800 and a card 800 high, the corner starts at (-100, 1600) and
        // ends at (0, 800).
        parts.card->setPosition(platform::Vec2(-size.width / 6.0f, size.height + parts.card->getContentSize().height));
        addChild(parts.card, CARD_Z_ORDER);
    }
    runCardThenFinish(parts.card, turnAndMove(_duration, 0.0f, platform::Vec2(0.0f, size.height)));
    _inScene->setVisible(false);
}
