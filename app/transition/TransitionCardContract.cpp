/*
 * Shrinks a picture of one node of the outgoing scene onto the place of a node in the incoming
 * scene. initWithDuration copies setInfo's static values into the instance, so they must be set
 * before create, and a later setInfo leaves a transition already made unchanged. startCard cuts
 * the outgoing scene around the first node, then moves the card and, if asked, the strips.
 */
#include "app/transition/TransitionCardContract.h"

#include "platform/render/Sprite.h"

#include <new>

platform::Node* TransitionCardContract::from = nullptr;
platform::Node* TransitionCardContract::to = nullptr;
bool TransitionCardContract::headerAnimation = true;

TransitionCardContract* TransitionCardContract::create(float duration, platform::Scene* scene)
{
    return initialized(new (std::nothrow) TransitionCardContract(), duration, scene);
}

void TransitionCardContract::setInfo(platform::Node* fromNode, platform::Node* toNode, bool withHeaderAnimation)
{
    from = fromNode;
    to = toNode;
    headerAnimation = withHeaderAnimation;
}

TransitionCardContract::~TransitionCardContract()
{
    platform::safeRelease(_from);
    platform::safeRelease(_to);
}

bool TransitionCardContract::initWithDuration(float duration, platform::Scene* scene)
{
    platform::assignRetained(_from, from);
    platform::assignRetained(_to, to);
    _headerAnimation = headerAnimation;
    return TransitionCard::initWithDuration(duration, scene);
}

void TransitionCardContract::sceneOrder()
{
    _isInSceneOnTop = false;
}

void TransitionCardContract::startCard()
{
    SceneParts parts;
    platform::Rect fromBox;
    platform::Rect toBox;
    // Without both nodes the parts stay null, and runCardThenFinish only waits out the movement's
    // time.
    if (_from != nullptr && _to != nullptr) {
        fromBox = _from->getBoundingBox();
        toBox = movedToWindow(_to);
        parts = splitScene(_outScene, fromBox);
    }
    if (parts.card != nullptr) {
        parts.card->setPosition(platform::Vec2(fromBox.getMidX(), fromBox.getMidY()));
        addChild(parts.card, CARD_Z_ORDER);
    }
    // The strips leave in the first half. In a window 800 high a top strip of 200 moves its bottom
    // edge from 600 to 800, just out of sight. Without this animation they are not added and
    // vanish with the outgoing scene.
    if (_headerAnimation) {
        const float half = _duration / 2.0f;
        const float height = windowHeight();
        if (parts.top != nullptr) {
            const float stripHeight = parts.top->getContentSize().height;
            slideStrip(parts.top, platform::Vec2(0.0f, 0.0f), platform::Vec2(0.0f, height - stripHeight), 0.0f, half,
                       platform::Vec2(0.0f, height));
        }
        if (parts.bottom != nullptr) {
            const float stripHeight = parts.bottom->getContentSize().height;
            slideStrip(parts.bottom, platform::Vec2(0.0f, 1.0f), platform::Vec2(0.0f, stripHeight), 0.0f, half,
                       platform::Vec2::ZERO);
        }
    }
    const float scale = fromBox.size.width > 0.0f ? toBox.size.width / fromBox.size.width : 1.0f;
    runCardThenFinish(parts.card, scaleAndMove(_duration, scale, platform::Vec2(toBox.getMidX(), toBox.getMidY())));
    // Hidden only after splitScene has drawn it, so that the incoming scene shows behind the card.
    _outScene->setVisible(false);
}
