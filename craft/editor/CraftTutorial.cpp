/*
 * Builds the hand cursor from three sprites and animates it in one of two endless loops, a press
 * in place or a drag. Both loops rest on small actions that reset scale or opacity in no time, so
 * each round starts from the same state. The sprites run their loops separately and stay in step
 * only because the durations in a loop add up to the same total. Neither start method stops
 * actions already running, so start one of them once per node.
 */
#include "craft/editor/CraftTutorial.h"

#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "platform/scene/actions/Spawn.h"

#include <new>

using namespace platform;

namespace {

// Scale to 2 over 1 s while fading out.
FiniteTimeAction* spreadAndFade()
{
    return Spawn::create(ScaleTo::create(1.0f, 2.0f), FadeOut::create(1.0f));
}

FiniteTimeAction* scaleAtOnce(float scale)
{
    return ScaleTo::create(0.0f, scale);
}

// Undoes the preceding fade-out; without it the ring would be visible only in the first round.
FiniteTimeAction* appear()
{
    return FadeIn::create(0.0f);
}

} // namespace

CraftTutorial* CraftTutorial::create(float cursorRotation)
{
    auto* node = new (std::nothrow) CraftTutorial();
    return platform::autoreleaseIfInitialized(node, node != nullptr && node->initWithRotation(cursorRotation));
}

bool CraftTutorial::initWithRotation(float cursorRotation)
{
    if (!Node::init()) {
        return false;
    }
    _touchRing = Sprite::createWithSpriteFrameName("gesture.png");
    _waveRing = Sprite::createWithSpriteFrameName("gesture.png");
    _cursor = Sprite::createWithSpriteFrameName("cursor.png");
    if (_touchRing == nullptr || _waveRing == nullptr || _cursor == nullptr) {
        return false;
    }
    // The sprites stay at the node's origin, so the node's position is the point being touched.
    setContentSize(_touchRing->getContentSize());
    setCascadeOpacityEnabled(true);
    _touchRing->setOpacity(0);
    _waveRing->setOpacity(0);
    // Puts the touch point in the upper part of the picture, slightly left of the middle; rotation
    // and scaling turn about it too.
    _cursor->setAnchorPoint(Vec2(0.4f, 0.9f));
    _cursor->setRotation(cursorRotation);
    addChild(_waveRing);
    addChild(_touchRing);
    addChild(_cursor);
    return true;
}

void CraftTutorial::startCursorTouchAnimation()
{
    _touchRing->setOpacity(255);
    _waveRing->runAction(RepeatForever::create(Sequence::create(appear(), spreadAndFade(), scaleAtOnce(1.0f))));
    // Each round lasts 1 s like the wave's: the hand is at normal size for 0.5 s as the wave
    // starts, then at 1.1 for 0.5 s.
    _cursor->runAction(RepeatForever::create(Sequence::create(
        scaleAtOnce(1.1f), scaleAtOnce(1.0f), DelayTime::create(0.5f), scaleAtOnce(1.1f), DelayTime::create(0.5f))));
}

// Four loops of 4 s each. The hand shrinks at 0.5 s, the node travels from 1.5 to 2.5 s, the hand
// grows again at 3.0 s as the touch ring spreads, and at 4.0 s the node jumps back. Changing one
// duration needs matching changes in the other loops, or they drift apart.
void CraftTutorial::startMoveAction(const Vec2& delta)
{
    _cursor->runAction(
        RepeatForever::create(Sequence::create(scaleAtOnce(1.1f), DelayTime::create(0.5f), scaleAtOnce(1.0f),
                                               DelayTime::create(2.5f), scaleAtOnce(1.1f), DelayTime::create(1.0f))));
    _touchRing->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.5f), FadeIn::create(1.0f), DelayTime::create(1.5f), spreadAndFade(), scaleAtOnce(1.0f))));
    _waveRing->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), appear(), spreadAndFade(),
                                                                DelayTime::create(2.5f), scaleAtOnce(1.0f))));
    runAction(RepeatForever::create(Sequence::create(DelayTime::create(1.5f), MoveBy::create(1.0f, delta),
                                                     DelayTime::create(1.5f), MoveBy::create(0.0f, -delta))));
}
