/*
 * Plays a transition in which one node of the outgoing scene tilts and falls while a second flies
 * onto the place of a node in the incoming scene. setInfo leaves the three nodes in static fields
 * and initWithDuration copies them into retained members, so setInfo has to come before create,
 * with the nodes still alive. startCard moves the first two nodes onto the transition itself,
 * slides out the strips around the second and hands its flight to runCardThenFinish.
 */
#include "app/transition/TransitionCardBlurOff.h"

#include "platform/render/BlendFunc.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/Sequence.h"
#include "ui/effect/DropShadow.h"

#include <new>

platform::Node* TransitionCardBlurOff::tearOff = nullptr;
platform::Node* TransitionCardBlurOff::from = nullptr;
platform::Node* TransitionCardBlurOff::to = nullptr;

TransitionCardBlurOff* TransitionCardBlurOff::create(float duration, platform::Scene* scene)
{
    return initialized(new (std::nothrow) TransitionCardBlurOff(), duration, scene);
}

void TransitionCardBlurOff::setInfo(platform::Node* tearOffNode, platform::Node* fromNode, platform::Node* toNode)
{
    tearOff = tearOffNode;
    from = fromNode;
    to = toNode;
}

TransitionCardBlurOff::~TransitionCardBlurOff()
{
    platform::safeRelease(_tearOff);
    platform::safeRelease(_from);
    platform::safeRelease(_to);
}

bool TransitionCardBlurOff::initWithDuration(float duration, platform::Scene* scene)
{
    platform::assignRetained(_tearOff, tearOff);
    platform::assignRetained(_from, from);
    platform::assignRetained(_to, to);
    return TransitionCard::initWithDuration(duration, scene);
}

void TransitionCardBlurOff::takeOver(platform::Node* node, const platform::Vec2& anchor, const platform::Vec2& position,
                                     int zOrder)
{
    // The node has to leave its old parent before addChild can take it; the member's retain keeps
    // it alive in between.
    node->removeFromParent();
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    addChild(node, zOrder);
}

void TransitionCardBlurOff::startCard()
{
    // The fall is taken out of the duration, so a duration of 1.0 s gives 0.4 s of flight after
    // the 0.8 s delay, 1.2 s in all. The duration must be longer than FALL_SECONDS.
    const float flySeconds = _duration - FALL_SECONDS;
    if (_tearOff == nullptr || _from == nullptr || _to == nullptr) {
        runCardThenFinish(nullptr, platform::DelayTime::create(FLY_DELAY + flySeconds));
        return;
    }
    // Both boxes are read before takeOver changes the nodes' parents and anchors.
    const platform::Rect fromBox = _from->getBoundingBox();
    const platform::Rect toBox = movedToWindow(_to);

    if (auto* sprite = dynamic_cast<platform::Sprite*>(_tearOff)) {
        sprite->setBlendFunc(platform::BlendFunc::DISABLE);
    }
    takeOver(_tearOff, platform::Vec2(0.5f, 1.0f), platform::Vec2(fromBox.getMidX(), fromBox.getMaxY()),
             TEAR_OFF_Z_ORDER);
    DropShadow::create(_tearOff);
    takeOver(_from, platform::Vec2(0.5f, 0.5f), platform::Vec2(fromBox.getMidX(), fromBox.getMidY()), CARD_Z_ORDER);
    const platform::Size tearOffSize = _tearOff->getContentSize();
    // With its anchor at the top middle, a node 400 high ends with that point at y -50, below the
    // window, and is then removed.
    _tearOff->runAction(platform::Sequence::create(
        turnAndMove(FALL_SECONDS, FALL_ROTATION, platform::Vec2(tearOffSize.width / 2.0f, -tearOffSize.height / 8.0f)),
        platform::RemoveSelf::create(true)));

    // Split only after both nodes have left their parents, so the strips are cut from an image
    // without them.
    const SceneParts parts = splitScene(_outScene, fromBox);
    const float height = windowHeight();
    if (parts.top != nullptr) {
        const float stripHeight = parts.top->getContentSize().height;
        slideStrip(parts.top, platform::Vec2(0.0f, 0.0f), platform::Vec2(0.0f, height - stripHeight), FLY_DELAY,
                   STRIP_SECONDS, platform::Vec2(0.0f, height));
    }
    if (parts.bottom != nullptr) {
        const float stripHeight = parts.bottom->getContentSize().height;
        slideStrip(parts.bottom, platform::Vec2(0.0f, 1.0f), platform::Vec2(0.0f, stripHeight), FLY_DELAY,
                   STRIP_SECONDS, platform::Vec2::ZERO);
    }
    // The ratio of the widths: from 200 to 100 gives 0.5. A zero width falls back to 1 instead of
    // dividing by it.
    const float scale = fromBox.size.width > 0.0f ? toBox.size.width / fromBox.size.width : 1.0f;
    runCardThenFinish(
        _from,
        platform::Sequence::create(platform::DelayTime::create(FLY_DELAY),
                                   scaleAndMove(flySeconds, scale, platform::Vec2(toBox.getMidX(), toBox.getMidY()))));
    _outScene->setVisible(false);
}
