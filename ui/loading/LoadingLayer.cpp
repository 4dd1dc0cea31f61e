/*
 * Builds a waiting overlay: a half-transparent black frame, a label and a ball around the centre,
 * plus an empty layer of full size that exists to take touches. init() leaves the ball unplaced
 * and still; startAnimation() positions it and starts an endless squash, jump and fall, which
 * stopAnimation() cancels. onExit() passes the news on through the exit callback.
 */
#include "ui/loading/LoadingLayer.h"

#include "core/localize/LabelUtils.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/text/Label.h"
#include "ui/Rectangle.h"

using namespace platform;

namespace {
constexpr float FRAME_SIDE = 160;
constexpr std::uint8_t FRAME_OPACITY = 160;
const Vec2 LABEL_OFFSET(0, -55);
const Vec2 BALL_OFFSET(0, -35);
constexpr float SQUASH_TIME = 0.2f;
constexpr float JUMP_TIME = 0.3f;
constexpr float JUMP_HEIGHT = 60;
} // namespace

LoadingLayer* LoadingLayer::create()
{
    auto* layer = new LoadingLayer();
    return autoreleaseIfInitialized(layer, layer->init());
}

bool LoadingLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    const Size size = getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);

    Rectangle* frame = Rectangle::create(Size(FRAME_SIDE, FRAME_SIDE), true);
    Label* label = zf::core::LabelUtils::createLabel("Loading...", 26, Color3B::WHITE);
    _ball = Sprite::createWithSpriteFrameName("loading_ball.png");
    Layer* blocker = Layer::create();
    if (frame == nullptr || label == nullptr || _ball == nullptr || blocker == nullptr) {
        return false;
    }
    frame->setColor(Color3B::BLACK);
    frame->setOpacity(FRAME_OPACITY);
    frame->setPosition(centre);
    addChild(frame);
    label->setPosition(frame->getPosition() + LABEL_OFFSET);
    addChild(label);
    // Anchored at its foot, the ball is squashed against the ground instead of around its middle.
    _ball->setAnchorPoint(Vec2(0.5f, 0));
    addChild(_ball);
    blocker->setContentSize(size);
    addChild(blocker);
    setLocalZOrder(Z_ORDER);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and together with swallowing this keeps it from the
    // listeners behind.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    blocker->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, blocker);
    return true;
}

void LoadingLayer::startAnimation()
{
    // Without this a second call would run two endless sequences on the ball. Position and scale
    // are reset below because a stop can catch the ball in mid-air or squashed.
    stopAnimation();
    const Size size = getContentSize();
    _ball->setPosition(Vec2(size.width / 2, size.height / 2) + BALL_OFFSET);
    _ball->setScale(1);
    auto* squash = ScaleTo::create(SQUASH_TIME, 1.4f, 0.6f);
    // The ball regains its scale in the first two thirds of the eased jump (0.2 of 0.3 s). The
    // fall undoes exactly the 60 units of the jump, so each 0.8 s round ends where it began and
    // the loop does not drift.
    auto* jump = EaseAction::create(
        Spawn::create(ScaleTo::create(SQUASH_TIME, 1), MoveBy::create(JUMP_TIME, Vec2(0, JUMP_HEIGHT))),
        EaseCurve::QuadraticOut);
    auto* fall = EaseAction::create(MoveBy::create(JUMP_TIME, Vec2(0, -JUMP_HEIGHT)), EaseCurve::QuadraticIn);
    _ball->runAction(RepeatForever::create(Sequence::create(squash, jump, fall)));
}

void LoadingLayer::stopAnimation()
{
    _ball->stopAllActions();
}

void LoadingLayer::onExit()
{
    // The base class goes first, so the callback acts on a layer whose own exit is done.
    Layer::onExit();
    if (_exitCallback) {
        _exitCallback();
    }
}
