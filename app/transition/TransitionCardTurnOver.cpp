/*
 * Turns a picture of one part of the outgoing scene about its top left corner and carries it off
 * above the window. The static rect is read in startCard, not in create.
 */
#include "app/transition/TransitionCardTurnOver.h"

#include "platform/render/Sprite.h"

#include <new>

platform::Rect TransitionCardTurnOver::rect;

TransitionCardTurnOver* TransitionCardTurnOver::create(float duration, platform::Scene* scene)
{
    return initialized(new (std::nothrow) TransitionCardTurnOver(), duration, scene);
}

void TransitionCardTurnOver::sceneOrder()
{
    _isInSceneOnTop = false;
}

void TransitionCardTurnOver::startCard()
{
    const platform::Size size = _outScene->getContentSize();
    const SceneParts parts = splitScene(_outScene, rect);
    const float cardHeight = parts.card != nullptr ? parts.card->getContentSize().height : 0.0f;
    if (parts.card != nullptr) {
        parts.card->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        parts.card->setPosition(platform::Vec2(rect.getMinX(), rect.getMaxY()));
        addChild(parts.card, CARD_Z_ORDER);
    }
    // For a scene of 600 by 800 and a card 400 high, the corner ends at (-100, 1200).
    runCardThenFinish(
        parts.card, turnAndMove(_duration, END_ROTATION, platform::Vec2(-size.width / 6.0f, size.height + cardHeight)));
    _outScene->setVisible(false);
}
