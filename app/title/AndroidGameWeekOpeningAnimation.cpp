/*
 * Stages the droid's opening. The timed steps sit in one sequence on the opening node, while the
 * droid's walks and jumps are actions on the droid itself. Stopping the opening's actions
 * therefore does not halt the droid, which is why leaving the scene and the immediate finish each
 * stop it separately. Drawing to the end and cancelling lead to the same resting place, one by a
 * jump and the other at once.
 */
#include "app/title/AndroidGameWeekOpeningAnimation.h"

#include "app/title/TitleBall.h"
#include "app/title/TitleDrawLine.h"
#include "app/title/TitleDroid.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/JumpTo.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

#include <new>

using platform::Vec2;

namespace {
// Longer than the 0.3 s jump to the drawing corner, since followPen sets the droid's position
// outright and would fight a jump still running.
constexpr float DRAW_DELAY = 0.5f;
// Offset from the drawn point to the droid's position: its width plus 30 to the right, and half
// its height less 30 up. The jump to the corner and followPen both use it, so the droid does not
// shift between them.
const Vec2 GRIP(TitleDroid::WIDTH + 30.0f, TitleDroid::HEIGHT / 2.0f - 30.0f);
} // namespace

AndroidGameWeekOpeningAnimation* AndroidGameWeekOpeningAnimation::create()
{
    auto* opening = new (std::nothrow) AndroidGameWeekOpeningAnimation();
    return platform::autoreleaseIfInitialized(opening, opening != nullptr && opening->init());
}

bool AndroidGameWeekOpeningAnimation::init()
{
    // The shared pieces are made in turn and the first failure ends the chain; create then returns
    // null instead of a half-built opening.
    if (!OpeningAnimation::init() || !addRipple() || !addLine() || !addBalls()) {
        return false;
    }
    droid = TitleDroid::create();
    if (droid == nullptr) {
        return false;
    }
    const platform::Size& size = getContentSize();
    // Half a droid width beyond the right edge, so the droid waits outside the window until it is
    // told to walk in.
    droid->setPosition(Vec2(size.width + TitleDroid::WIDTH / 2.0f, size.height / 2.0f - TitleDroid::HEIGHT));
    addChild(droid);
    return true;
}

void AndroidGameWeekOpeningAnimation::onExitTransitionDidStart()
{
    OpeningAnimation::onExitTransitionDidStart();
    // The droid's own actions are separate from the opening's and have to be stopped on the droid.
    droid->stopAllActions();
}

void AndroidGameWeekOpeningAnimation::startAnimation()
{
    bringInBallsAndLine();
    const platform::Size& size = getContentSize();
    const platform::Size lineSize = line->getContentSize();
    const Vec2 entry(size.width - TitleDroid::WIDTH, size.height / 2.0f - TitleDroid::HEIGHT);
    const Vec2 start(line->getPositionX() - lineSize.width / 2.0f, size.height / 2.0f - TitleDroid::HEIGHT);
    const Vec2 corner(line->getPositionX() - lineSize.width / 2.0f, line->getPositionY() + lineSize.height / 2.0f);
    // A plain pointer for the lambdas; they run from the opening's sequence, and the droid is a
    // child that clearObjects leaves in place.
    TitleDroid* figure = droid;
    runAction(platform::Sequence::create(
        platform::DelayTime::create(1.5f), platform::CallFunc::create([figure] { figure->tilt(); }),
        platform::DelayTime::create(2.0f), platform::CallFunc::create([figure, entry] { figure->moveTo(entry); }),
        platform::DelayTime::create(1.0f), platform::CallFunc::create([figure] { figure->hasPen(); }),
        platform::DelayTime::create(2.0f), platform::CallFunc::create([figure, start] { figure->moveTo(start); }),
        platform::DelayTime::create(2.0f), platform::CallFunc::create([figure] {
            figure->flip();
            figure->changePenDirection();
        }),
        platform::DelayTime::create(1.0f), platform::CallFunc::create([this, figure, corner] {
            figure->runAction(platform::Spawn::create(platform::JumpTo::create(0.3f, corner + GRIP, 30.0f, 1),
                                                      platform::RotateTo::create(0.3f, -60.0f)));
            line->startDrawAnimation(DRAW_DELAY,
                                     [this](IDrawLine*, const Vec2& point, bool done) { followPen(point, done); });
        })));
}

void AndroidGameWeekOpeningAnimation::followPen(const Vec2& point, bool done)
{
    droid->setPosition(point + GRIP);
    droid->sway();
    if (done) {
        droid->throwPencil();
        droid->finishSway();
        setDroidFinishPosition(false);
        pinkBall->toPhysicsObject(true);
        blueBall->toPhysicsObject(true);
    }
}

void AndroidGameWeekOpeningAnimation::setDroidFinishPosition(bool immediately)
{
    // One and a half droid widths in from the right edge: in a window ten droid widths wide, x is
    // 8.5 widths.
    const Vec2 finish(getContentSize().width - 1.5f * TitleDroid::WIDTH, TitleDroid::HEIGHT);
    if (immediately) {
        // A walk or jump still running would carry the droid away again from the place set on the
        // next line.
        droid->stopAllActions();
        droid->setPosition(finish);
        droid->finishState();
        droid->cheer();
        return;
    }
    TitleDroid* figure = droid;
    figure->front();
    // The cheer is the second step of the sequence, so it waits the 0.5 s until the droid has
    // landed.
    figure->runAction(platform::Sequence::create(platform::JumpTo::create(0.5f, finish, 50.0f, 1),
                                                 platform::CallFunc::create([figure] { figure->cheer(); })));
}

void AndroidGameWeekOpeningAnimation::finishAnimation(const Vec2& point)
{
    playEnding(point);
}

void AndroidGameWeekOpeningAnimation::cancelAnimation()
{
    // Goes first, as it stops the opening's sequence; otherwise a later step could still send the
    // droid walking after it has been put in its final place.
    clearObjects();
    revealLogo();
    showTapToStart();
    setDroidFinishPosition(true);
}

void AndroidGameWeekOpeningAnimation::clearObjects()
{
    removeBallsAndLine();
}
