/*
 * Drops a tilting picture of one part of the outgoing scene below the window. startCard reads the
 * static rect when it runs, so a setRect call made after create still counts.
 */
#include "app/transition/TransitionCardTearOff.h"

#include "platform/render/Sprite.h"

#include <new>

platform::Rect TransitionCardTearOff::rect;

TransitionCardTearOff* TransitionCardTearOff::create(float duration, platform::Scene* scene)
{
    return initialized(new (std::nothrow) TransitionCardTearOff(), duration, scene);
}

void TransitionCardTearOff::sceneOrder()
{
    _isInSceneOnTop = false;
}

void TransitionCardTearOff::startCard()
{
    const SceneParts parts = splitScene(_outScene, rect);
    const float cardHeight = parts.card != nullptr ? parts.card->getContentSize().height : 0.0f;
    if (parts.card != nullptr) {
        parts.card->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        parts.card->setPosition(platform::Vec2(rect.getMidX(), rect.getMaxY()));
        addChild(parts.card, CARD_Z_ORDER);
    }
    // The anchor is the top middle, so a card 400 high ends with that point at y -50.
    runCardThenFinish(parts.card,
                      turnAndMove(_duration, END_ROTATION, platform::Vec2(rect.getMidX(), -cardHeight / 8.0f)));
    _outScene->setVisible(false);
}
