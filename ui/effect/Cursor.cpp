/*
 * Builds a hand sprite with a tap mark over it and animates the two in turn. init() needs both
 * sprite frames and fails if either is missing, after logging which. startTapAction() then runs
 * one endless loop on each sprite; the loops are separate and keep step only because their lengths
 * are equal.
 */
#include "ui/effect/Cursor.h"

#include "platform/bridge/AndroidLog.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"

using namespace platform;

namespace {

// Both loops wait twice this long per round, 1 second in all; changing the wait in just one would
// make them drift apart.
constexpr float HALF_BEAT = 0.5f;
constexpr const char* HAND_FRAME = "cursor.png";
constexpr const char* TAP_MARK_FRAME = "cursor_tap.png";

// The frame's sprite; a frame that no loaded sheet holds is logged, so that a screen
// without its sheet does not lose its cursor unnoticed.
Sprite* frameSprite(const char* frame)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) {
        AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, "Cursor",
                                        std::string("sprite frame not found: ") + frame);
    }
    return sprite;
}

} // namespace

Cursor* Cursor::create()
{
    auto* cursor = new Cursor();
    return autoreleaseIfInitialized(cursor, cursor->init());
}

bool Cursor::init()
{
    if (!Node::init()) {
        return false;
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));

    _hand = frameSprite(HAND_FRAME);
    _tapMark = frameSprite(TAP_MARK_FRAME);
    // Tested after both lookups, so two missing frames are both logged.
    if (_hand == nullptr || _tapMark == nullptr) {
        return false;
    }
    const Size handSize = _hand->getContentSize();
    // Taking the hand's size puts the node's middle anchor on the hand's centre.
    setContentSize(handSize);
    const Vec2 centre(handSize.width / 2, handSize.height / 2);
    _hand->setPosition(centre);
    addChild(_hand);
    _tapMark->setPosition(centre);
    // Hidden until the loop first shows it, half a second after the start.
    _tapMark->setVisible(false);
    addChild(_tapMark);
    return true;
}

void Cursor::startTapAction()
{
    // A scale of duration 0 jumps at once: the hand is at 1.1 from 0 to 0.5 seconds and at 1.0
    // from 0.5 to 1, just while the mark is visible.
    _hand->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0, 1.1f), DelayTime::create(HALF_BEAT),
                                                            ScaleTo::create(0, 1.0f), DelayTime::create(HALF_BEAT))));
    _tapMark->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(HALF_BEAT), Show::create(), DelayTime::create(HALF_BEAT), Hide::create())));
}
