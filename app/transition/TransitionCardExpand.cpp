/*
 * Grows a picture of one node of the incoming scene out of the place of a node in the outgoing
 * scene. setInfo must come before create, because initWithDuration takes its static nodes into
 * retained members. startCard cuts the incoming scene, starts the card small and lets the strips
 * follow once the card is halfway through its time.
 */
#include "app/transition/TransitionCardExpand.h"

#include "platform/render/Sprite.h"

#include <new>

platform::Node* TransitionCardExpand::from = nullptr;
platform::Node* TransitionCardExpand::to = nullptr;

TransitionCardExpand* TransitionCardExpand::create(float duration, platform::Scene* scene)
{
    return initialized(new (std::nothrow) TransitionCardExpand(), duration, scene);
}

void TransitionCardExpand::setInfo(platform::Node* fromNode, platform::Node* toNode)
{
    from = fromNode;
    to = toNode;
}

TransitionCardExpand::~TransitionCardExpand()
{
    platform::safeRelease(_from);
    platform::safeRelease(_to);
}

bool TransitionCardExpand::initWithDuration(float duration, platform::Scene* scene)
{
    platform::assignRetained(_from, from);
    platform::assignRetained(_to, to);
    return TransitionCard::initWithDuration(duration, scene);
}

void TransitionCardExpand::startCard()
{
    SceneParts parts;
    platform::Rect fromBox;
    platform::Rect toBox;
    if (_from != nullptr && _to != nullptr) {
        fromBox = worldBox(_from);
        toBox = worldBox(_to);
        parts = splitScene(_inScene, toBox);
    }
    if (parts.card != nullptr && toBox.size.width > 0.0f) {
        // The card is cut at its final size and starts shrunk to the tapped node's width: 150
        // against 600 gives 0.25, growing to 1.
        parts.card->setScale(fromBox.size.width / toBox.size.width);
        parts.card->setPosition(platform::Vec2(fromBox.getMidX(), fromBox.getMidY()));
        addChild(parts.card, CARD_Z_ORDER);
    }
    // The strips wait for the first half and slide in during the second, the top one from above
    // the window and the bottom one from below.
    const float half = _duration / 2.0f;
    const float height = windowHeight();
    if (parts.top != nullptr) {
        const float stripHeight = parts.top->getContentSize().height;
        slideStrip(parts.top, platform::Vec2(0.0f, 0.0f), platform::Vec2(0.0f, height), half, half,
                   platform::Vec2(0.0f, height - stripHeight));
    }
    if (parts.bottom != nullptr) {
        const float stripHeight = parts.bottom->getContentSize().height;
        slideStrip(parts.bottom, platform::Vec2(0.0f, 1.0f), platform::Vec2::ZERO, half, half,
                   platform::Vec2(0.0f, stripHeight));
    }
    runCardThenFinish(parts.card, scaleAndMove(_duration, 1.0f, platform::Vec2(toBox.getMidX(), toBox.getMidY())));
    // The real incoming scene would show the finished screen behind the growing card.
    _inScene->setVisible(false);
}
