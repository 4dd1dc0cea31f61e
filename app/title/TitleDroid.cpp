/*
 * Builds a robot from ten sprites and animates it through separate moves that start actions and
 * return at once, so the caller has to time one after another. Layout hangs on the head: eyes,
 * arms and body are placed from it, and the feet from the body. The resting positions used by the
 * layout are computed again by later moves to bring eyes and arms back. The pencil and the rocking
 * action are retained here because they are used again after the call that made them; finishState
 * puts the pose back directly, without actions.
 */
#include "app/title/TitleDroid.h"

#include "app/common/SoundManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/JumpBy.h"
#include "platform/scene/actions/JumpTo.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/Repeat.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "platform/scene/actions/Spawn.h"

#include <cmath>
#include <new>

using platform::Vec2;

namespace {

constexpr float ANTENNA_ROTATION = 30.0f;
const Vec2 CENTRE_ANCHOR(0.5f, 0.5f);
// Arms pivot near their upper end, so rotating them swings them from the shoulder.
const Vec2 ARM_ANCHOR(0.5f, 0.85f);
// Distance from the lower left corner to the centre, (60, 75), used to change the anchor without
// moving the picture.
const Vec2 TILT_OFFSET(TitleDroid::WIDTH / 2.0f, TitleDroid::HEIGHT / 2.0f);

platform::CallFunc* playSound(Sound::SE::Type type)
{
    // The sound is played when the action is reached in its sequence, not when it is built. The
    // type is captured by value because the action outlives this call.
    return platform::CallFunc::create([type] { SoundManager::getInstance()->playSE(type); });
}

platform::Sprite* part(const char* frame, const Vec2& anchor, float rotation)
{
    // A missing frame gives null, which the caller has to check; init does so for its ten sprites
    // together.
    platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(frame);
    if (sprite != nullptr) {
        sprite->setAnchorPoint(anchor);
        sprite->setRotation(rotation);
    }
    return sprite;
}

} // namespace

TitleDroid* TitleDroid::create()
{
    auto* droid = new (std::nothrow) TitleDroid();
    return platform::autoreleaseIfInitialized(droid, droid != nullptr && droid->init());
}

TitleDroid::~TitleDroid()
{
    // These two are held through assignRetained and need a matching release. The ten body sprites
    // are children of this node and are not released here.
    platform::safeRelease(pencil);
    platform::safeRelease(swayAction);
}

bool TitleDroid::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(platform::Size(WIDTH, HEIGHT));
    setAnchorPoint(CENTRE_ANCHOR);
    head = part("droid_head.png", CENTRE_ANCHOR, 0.0f);
    rightAntenna = part("droid_antenna.png", CENTRE_ANCHOR, ANTENNA_ROTATION);
    leftAntenna = part("droid_antenna.png", CENTRE_ANCHOR, -ANTENNA_ROTATION);
    leftEye = part("droid_eye.png", CENTRE_ANCHOR, 0.0f);
    rightEye = part("droid_eye.png", CENTRE_ANCHOR, 0.0f);
    rightArm = part("droid_arm.png", ARM_ANCHOR, 0.0f);
    leftArm = part("droid_arm.png", ARM_ANCHOR, 0.0f);
    body = part("droid_body.png", CENTRE_ANCHOR, 0.0f);
    rightFoot = part("droid_foot.png", CENTRE_ANCHOR, 0.0f);
    leftFoot = part("droid_foot.png", CENTRE_ANCHOR, 0.0f);
    // All ten are checked before the layout, which reads their sizes and positions without further
    // tests.
    for (platform::Sprite* sprite :
         {head, rightAntenna, leftAntenna, leftEye, rightEye, rightArm, leftArm, body, rightFoot, leftFoot}) {
        if (sprite == nullptr) {
            return false;
        }
    }
    const platform::Size headSize = head->getContentSize();
    // The head comes first because the positions below derive from it. For a head 60 high its
    // centre is at 150 - 30 - 10 = 110, which puts the shoulders at 110 - 30 - 13 = 67 and the
    // body's top at 110 - 30 - 3 = 77.
    head->setPosition(Vec2(WIDTH / 2.0f, HEIGHT - headSize.height / 2.0f - 10.0f));
    const float antennaY = HEIGHT - rightAntenna->getContentSize().height / 2.0f;
    rightAntenna->setPosition(Vec2(head->getPositionX() + EYE_OFFSET, antennaY));
    leftAntenna->setPosition(Vec2(head->getPositionX() - EYE_OFFSET, antennaY));
    leftEye->setPosition(restingEyePosition(false));
    rightEye->setPosition(restingEyePosition(true));
    rightArm->setPosition(restingArmPosition(true));
    leftArm->setPosition(restingArmPosition(false));
    const platform::Size bodySize = body->getContentSize();
    body->setPosition(
        Vec2(WIDTH / 2.0f, head->getPositionY() - headSize.height / 2.0f - 3.0f - bodySize.height / 2.0f));
    // One size serves both feet since they use the same frame. Half its height as y stands them on
    // the bottom of the droid's box.
    const platform::Size footSize = rightFoot->getContentSize();
    rightFoot->setPosition(
        Vec2(body->getPositionX() + bodySize.width / 2.0f - footSize.width / 2.0f - 10.0f, footSize.height / 2.0f));
    leftFoot->setPosition(
        Vec2(body->getPositionX() - bodySize.width / 2.0f + footSize.width / 2.0f + 10.0f, footSize.height / 2.0f));
    for (platform::Sprite* sprite :
         {head, rightAntenna, leftAntenna, leftEye, rightEye, rightArm, leftArm, body, rightFoot, leftFoot}) {
        addChild(sprite);
    }
    return true;
}

Vec2 TitleDroid::restingEyePosition(bool right) const
{
    return head->getPosition() + Vec2(right ? EYE_OFFSET : -EYE_OFFSET, -3.0f);
}

Vec2 TitleDroid::restingArmPosition(bool right) const
{
    const float y = head->getPositionY() - head->getContentSize().height / 2.0f - 13.0f;
    const float halfWidth = rightArm->getContentSize().width / 2.0f;
    // The arms' outer sides touch the left and right edges of the droid's box while unrotated.
    return Vec2(right ? WIDTH - halfWidth : leftArm->getContentSize().width / 2.0f, y);
}

void TitleDroid::tilt()
{
    // Leans the droid about its lower left corner, scribbles twice and straightens up. Moving the
    // anchor from the centre to the corner would shift the picture, so the position is moved by
    // the same offset: (300, 200) becomes (240, 125). The steps add up to no movement and no
    // rotation, so the closing callback can add the offset and end at (300, 200) again. The droid
    // must be upright and centre anchored when this starts.
    const Vec2 position = getPosition();
    setAnchorPoint(Vec2::ZERO);
    setPosition(position - TILT_OFFSET);
    // The rotation outlasts the move beside it, so this first step takes 0.3 seconds.
    runAction(platform::Sequence::create(
        platform::Spawn::create(platform::RotateBy::create(0.3f, -30.0f), platform::MoveBy::create(0.2f, Vec2(-40, 0))),
        playSound(Sound::SE::HIGHLIGHTER), platform::MoveBy::create(0.3f, Vec2(-10, 10)),
        platform::MoveBy::create(0.3f, Vec2(10, -10)), playSound(Sound::SE::HIGHLIGHTER),
        platform::MoveBy::create(0.3f, Vec2(-10, 10)), platform::MoveBy::create(0.3f, Vec2(10, -10)),
        platform::Spawn::create(platform::RotateBy::create(0.3f, 30.0f), platform::MoveBy::create(0.2f, Vec2(40, 0))),
        platform::CallFunc::create([this] {
            setAnchorPoint(CENTRE_ANCHOR);
            setPosition(getPosition() + TILT_OFFSET);
        })));
}

void TitleDroid::moveTo(const Vec2& target)
{
    const float distance = getPosition().distance(target);
    // Gives an even number of hops, two for each started 480 units. A distance of 600 gives
    // ceil(1.25) = 2, so 4 hops, taking 2 seconds and rising 60.
    const int hops = 2 * static_cast<int>(std::ceil(distance / 120.0f / 2.0f / 2.0f));
    // Zero means the droid is already at the target; a jump of no duration and no hops is not
    // started.
    if (hops == 0) {
        return;
    }
    runAction(platform::JumpTo::create(HOP_SECONDS * static_cast<float>(hops), target, 0.1f * distance, hops));
    // Runs beside the jump, one sound and one hop's wait per round, so a sound falls at the start
    // of each hop.
    runAction(platform::Repeat::create(
        platform::Sequence::create(playSound(Sound::SE::HIGHLIGHTER), platform::DelayTime::create(HOP_SECONDS)),
        static_cast<unsigned int>(hops)));
}

void TitleDroid::hasPen()
{
    platform::Sprite* created = platform::Sprite::createWithSpriteFrameName("animation_pencil.png");
    if (created == nullptr) {
        return;
    }
    // Retained so that throwPencil can take the pencil out of this node and hand it to the parent
    // without losing it.
    platform::assignRetained(pencil, created);
    const float pencilHeight = pencil->getContentSize().height;
    const float windowHeight = platform::Director::getInstance()->getWinSize().height;
    // The start height is in the droid's own space. Its origin is HEIGHT / 2 below its position,
    // hence the added half height to reach the window's top; the further pencil height leaves the
    // pencil fully out of sight above it.
    pencil->setPosition(Vec2(WIDTH / 2.0f, windowHeight - getPositionY() + HEIGHT / 2.0f + pencilHeight));
    addChild(pencil);
    // After the same half second wait as the arms and the sound, the pencil falls until its lower
    // end is 10 above the droid's box.
    pencil->runAction(platform::Sequence::create(
        platform::DelayTime::create(0.5f),
        platform::EaseAction::create(
            platform::MoveTo::create(0.5f, Vec2(WIDTH / 2.0f, HEIGHT + pencilHeight / 2.0f + 10.0f)),
            platform::EaseCurve::QuadraticIn)));
    for (platform::Sprite* arm : {rightArm, leftArm}) {
        // Mirrored angles bring both arms up towards the pencil. The 20 they rise here is undone
        // when cheer resets their positions.
        const float rotation = arm == rightArm ? -160.0f : 160.0f;
        arm->runAction(platform::Sequence::create(platform::DelayTime::create(0.5f),
                                                  platform::Spawn::create(platform::MoveBy::create(0.5f, Vec2(0, 20)),
                                                                          platform::RotateTo::create(0.5f, rotation))));
    }
    runAction(platform::Sequence::create(platform::DelayTime::create(0.5f), playSound(Sound::SE::MECHANICALPENCIL)));
}

void TitleDroid::changePenDirection()
{
    if (pencil == nullptr) {
        return;
    }
    runAction(platform::JumpBy::create(0.4f, Vec2::ZERO, 10.0f, 1));
    // The pencil's jump lasts twice as long as the droid's, so the droid has landed while the
    // pencil is still turning in the air.
    pencil->runAction(platform::Spawn::create(platform::JumpBy::create(0.8f, Vec2::ZERO, 100.0f, 1),
                                              platform::RotateTo::create(0.8f, 180.0f)));
}

void TitleDroid::foldToMiddle(platform::Sprite* sprite, float duration, float middleRotation, float restingRotation,
                              bool rotates)
{
    const float half = duration / 2.0f;
    // The position at the time of the call is where the sprite returns to. A fold started while
    // another is under way would take a halfway point as the resting place, so let one end before
    // starting the next.
    const Vec2 resting = sprite->getPosition();
    const Vec2 middle(WIDTH / 2.0f, resting.y);
    // Sprites that do not rotate get a plain move, which leaves their present rotation alone; the
    // two rotation arguments are then unused.
    if (rotates) {
        sprite->runAction(
            platform::Sequence::create(platform::Spawn::create(platform::MoveTo::create(half, middle),
                                                               platform::RotateTo::create(half, middleRotation)),
                                       platform::Spawn::create(platform::MoveTo::create(half, resting),
                                                               platform::RotateTo::create(half, restingRotation))));
        return;
    }
    sprite->runAction(
        platform::Sequence::create(platform::MoveTo::create(half, middle), platform::MoveTo::create(half, resting)));
}

void TitleDroid::rotateBody(float duration)
{
    // Drawing the outer parts to the centre line and out again reads as a turn about the vertical
    // axis. The antennae straighten at the middle and lean out again, while head, body and eyes
    // are not touched here.
    foldToMiddle(rightAntenna, duration, 0.0f, ANTENNA_ROTATION, true);
    foldToMiddle(leftAntenna, duration, 0.0f, -ANTENNA_ROTATION, true);
    for (platform::Sprite* sprite : {leftFoot, rightFoot, leftArm, rightArm}) {
        foldToMiddle(sprite, duration, 0.0f, 0.0f, false);
    }
}

void TitleDroid::flip()
{
    rotateBody(0.4f);
    // Both eyes slide to the head's left edge and are hidden there, as if they had gone round the
    // side. Hiding comes after the move so that the slide is seen.
    const float edge = head->getPositionX() - head->getContentSize().width / 2.0f;
    rightEye->runAction(platform::Sequence::create(platform::MoveTo::create(0.2f, Vec2(edge, rightEye->getPositionY())),
                                                   platform::Hide::create()));
    leftEye->runAction(platform::Sequence::create(platform::MoveTo::create(0.3f, Vec2(edge, leftEye->getPositionY())),
                                                  platform::Hide::create()));
}

void TitleDroid::front()
{
    rotateBody(0.4f);
    // The eyes are shown before they slide back in. Each settles at the other's resting place,
    // which looks the same because both use one frame; finishState later returns them to their
    // own.
    rightEye->runAction(platform::Sequence::create(platform::Show::create(),
                                                   platform::MoveTo::create(0.2f, restingEyePosition(false))));
    leftEye->runAction(
        platform::Sequence::create(platform::Show::create(), platform::MoveTo::create(0.3f, restingEyePosition(true))));
}

void TitleDroid::sway()
{
    // A second call while rocking would stack another endless rotation on the first, so it is
    // ignored.
    if (swaying) {
        return;
    }
    swaying = true;
    platform::Action* rocking = platform::RepeatForever::create(
        platform::Sequence::create(platform::RotateBy::create(0.2f, 10.0f), platform::RotateBy::create(0.2f, -10.0f)));
    // The action is kept so that finishSway can stop this one alone and leave the droid's other
    // actions running.
    platform::assignRetained(swayAction, rocking);
    runAction(swayAction);
}

void TitleDroid::finishSway()
{
    swaying = false;
    // Rocking can be stopped part way through a swing, so the droid is turned back to upright
    // rather than left at that angle.
    runAction(platform::RotateTo::create(0.2f, 0.0f));
    if (swayAction != nullptr) {
        stopAction(swayAction);
        platform::safeRelease(swayAction);
    }
}

void TitleDroid::throwPencil()
{
    platform::Node* parent = getParent();
    // There must be a pencil to throw and a parent to receive it; otherwise nothing changes.
    if (pencil == nullptr || parent == nullptr) {
        return;
    }
    const platform::Size parentSize = parent->getContentSize();
    const Vec2 inDroid = pencil->getPosition();
    pencil->removeFromParent(); // our own reference keeps it
    pencil->setPosition(getPosition() + inDroid);
    parent->addChild(pencil, 0);
    runAction(platform::JumpBy::create(0.3f, Vec2::ZERO, 20.0f, 1));
    // The pencil flies until it is wholly past the parent's right side at mid height, then leaves
    // the tree. The pointer stays set, which is why finishState also asks whether the pencil still
    // has a parent.
    const Vec2 away(parentSize.width + pencil->getContentSize().width / 2.0f, parentSize.height / 2.0f);
    pencil->runAction(
        platform::Sequence::create(platform::Spawn::create(platform::JumpTo::create(1.2f, away, 100.0f, 1),
                                                           platform::RotateBy::create(1.2f, 180.0f)),
                                   platform::RemoveSelf::create(true)));
    SoundManager::getInstance()->playSE(Sound::SE::STAMP);
}

void TitleDroid::finishState()
{
    if (pencil != nullptr && pencil->getParent() != nullptr) {
        pencil->removeFromParent();
    }
    // These values are set at once and no action is stopped here, so a move still running would go
    // on changing them.
    setRotation(0.0f);
    rightEye->setPosition(restingEyePosition(true));
    leftEye->setPosition(restingEyePosition(false));
    rightEye->setVisible(true);
    leftEye->setVisible(true);
    setAnchorPoint(CENTRE_ANCHOR);
}

void TitleDroid::cheer()
{
    // hasPen leaves the arms raised by 20, so they are returned to the shoulders before they start
    // to wave.
    rightArm->setPosition(restingArmPosition(true));
    leftArm->setPosition(restingArmPosition(false));
    for (platform::Sprite* arm : {rightArm, leftArm}) {
        const float sign = arm == rightArm ? 1.0f : -1.0f;
        // One wave takes 0.3 + 0.3 + 0.1 = 0.7 seconds, the same as a 0.6 jump and its 0.1 pause
        // below, which keeps arms and jumps in step. Both repeat until something stops them.
        arm->runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::RotateTo::create(0.3f, 180.0f * sign), platform::RotateTo::create(0.3f, 215.0f * sign),
            platform::DelayTime::create(0.1f))));
    }
    runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::JumpBy::create(0.6f, Vec2::ZERO, 20.0f, 1),
                                   playSound(Sound::SE::HIGHLIGHTER), platform::DelayTime::create(0.1f))));
}
