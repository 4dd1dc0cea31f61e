/*
 * Cuts a card out of the outgoing scene and lets it fly off past the top left while turning,
 * slowing down towards the end. The base class runs the movement and finishes the transition.
 */
#include "app/TransitionCardTurnOver.h"

#include "platform/render/Sprite.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/Spawn.h"

#include <new>

namespace {
constexpr int CARD_Z_ORDER = 3;
}

// Shared by all transitions of this kind, so it has to be set before startCard reads it.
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
        // Pinned at the top left corner, the card starts exactly over its place in the scene and
        // turns about that corner.
        parts.card->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        parts.card->setPosition(platform::Vec2(rect.getMinX(), rect.getMaxY()));
        addChild(parts.card, CARD_Z_ORDER);
    }
    // For a 600 by 900 scene and a card 300 high, the corner ends at (-100, 1200).
    auto* movement = platform::EaseAction::create(
        platform::Spawn::create(platform::RotateTo::create(_duration, END_ROTATION),
                                platform::MoveTo::create(_duration, platform::Vec2(-size.width / 6.0f,
                                                                                   size.height + cardHeight))),
        platform::EaseCurve::QuadraticOut);
    runCardThenFinish(parts.card, movement);
    // Hidden only after splitScene has drawn it.
    _outScene->setVisible(false);
}
