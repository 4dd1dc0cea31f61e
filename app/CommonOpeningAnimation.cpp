/*
 * Plays the title's opening as a chain of timed steps: the blue ball appears at once, the pink one
 * after 0.6 seconds, and the line starts to draw after 1.2 seconds with the pen following its tip.
 * When the line is done, both balls become physics objects. From there either finishAnimation
 * reveals the logo with a ripple where the balls met, or cancelAnimation jumps to the same final
 * picture. Both ways end with the invitation to tap and with the moving pieces removed.
 */
#include "app/CommonOpeningAnimation.h"

#include "app/TitleBall.h"
#include "app/TitleDrawLine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/Sequence.h"
#include "ui/RippleEffect.h"

#include <new>

namespace {
constexpr float BALL_SIDE_OFFSET = 140.0f;
constexpr float BALL_RISE = 68.0f;
constexpr float LINE_DROP = 114.0f;
constexpr float LINE_DRAW_DELAY = 1.2f;
constexpr float PINK_BALL_DELAY = 0.6f;
constexpr float RIPPLE_SECONDS = 2.4f;
constexpr float TAP_TO_START_DELAY = 1.8f;
constexpr float CLEAR_DELAY = 10.0f;
const platform::Color3B RIPPLE_COLOR(255, 222, 0);

// Takes a moving piece off the opening and forgets it.
template <typename Piece>
void removePiece(Piece*& piece)
{
    // The pointer is taken by reference, so the member itself becomes null and a second
    // clearObjects call finds nothing to remove.
    if (piece != nullptr) {
        piece->removeFromParent();
        piece = nullptr;
    }
}
} // namespace

CommonOpeningAnimation* CommonOpeningAnimation::create()
{
    auto* opening = new (std::nothrow) CommonOpeningAnimation();
    return platform::autoreleaseIfInitialized(opening, opening != nullptr && opening->init());
}

bool CommonOpeningAnimation::init()
{
    if (!OpeningAnimation::init()) {
        return false;
    }
    const platform::Size& size = getContentSize();
    const platform::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    ripple = RippleEffect::create();
    platform::Sprite* logo = platform::Sprite::createWithSpriteFrameName("title_logo.png");
    line = TitleDrawLine::create(LINE_START_ANGLE);
    pen = platform::Sprite::createWithSpriteFrameName("title_pen.png");
    blueBall = TitleBall::create(Ball::BLUE);
    pinkBall = TitleBall::create(Ball::PINK);
    if (ripple == nullptr || logo == nullptr || line == nullptr || pen == nullptr || blueBall == nullptr
        || pinkBall == nullptr) {
        return false;
    }
    logo->setPosition(centre);
    // The logo is a child of the ripple, so hiding the ripple keeps the logo out of sight until
    // the opening ends.
    ripple->addNode(logo);
    ripple->setVisible(false);
    addChild(ripple);
    addChild(line);
    // With its anchor at the lower left corner, the pen's picture touches the drawn point with
    // that corner.
    pen->setAnchorPoint(platform::Vec2::ZERO);
    pen->setVisible(false);
    addChild(pen);
    // In a node of 640 by 1136 the centre is (320, 568), which puts the blue ball at (180, 636)
    // and the pink one at (460, 636).
    blueBall->setPosition(centre + platform::Vec2(-BALL_SIDE_OFFSET, BALL_RISE));
    blueBall->setVisible(false);
    addChild(blueBall);
    pinkBall->setPosition(centre + platform::Vec2(BALL_SIDE_OFFSET, BALL_RISE));
    pinkBall->setVisible(false);
    addChild(pinkBall);
    return true;
}

void CommonOpeningAnimation::startAnimation()
{
    const platform::Size& size = getContentSize();
    blueBall->appear();
    line->setPosition(platform::Vec2(size.width / 2.0f, size.height / 2.0f - LINE_DROP));
    line->startDrawAnimation(LINE_DRAW_DELAY,
                             [this](IDrawLine*, const platform::Vec2& point, bool done) { followPen(point, done); });
    // The delay runs on the ball itself, and the lambda holds the ball rather than the opening, so
    // it does not read the pinkBall member, which clearObjects sets to null.
    TitleBall* pink = pinkBall;
    pinkBall->runAction(platform::Sequence::create(platform::DelayTime::create(PINK_BALL_DELAY),
                                                   platform::CallFunc::create([pink] { pink->appear(); })));
}

void CommonOpeningAnimation::followPen(const platform::Vec2& point, bool done)
{
    pen->setPosition(point);
    // Only the first reported point finds the pen hidden; it fades in there and later points just
    // move it.
    if (!pen->isVisible()) {
        pen->setVisible(true);
        pen->setOpacity(0);
        pen->runAction(platform::FadeIn::create(0.1f));
    }
    if (done) {
        pen->runAction(platform::Sequence::create(platform::FadeOut::create(0.2f), platform::Hide::create()));
        blueBall->toPhysicsObject(true);
        pinkBall->toPhysicsObject(true);
    }
}

void CommonOpeningAnimation::finishAnimation(const platform::Vec2& point)
{
    // The line is null once clearObjects has run.
    if (line != nullptr) {
        line->toPhysicsObject(true);
    }
    ripple->setVisible(true);
    ripple->start(RIPPLE_COLOR, point, RIPPLE_SECONDS, nullptr);
    // The invitation comes 1.8 seconds after the balls met, and the pieces go 10 seconds after
    // that, at 11.8 seconds.
    runAction(platform::Sequence::create(platform::DelayTime::create(TAP_TO_START_DELAY),
                                         platform::CallFunc::create([this] { showTapToStart(); }),
                                         platform::DelayTime::create(CLEAR_DELAY),
                                         platform::CallFunc::create([this] { clearObjects(); })));
}

void CommonOpeningAnimation::cancelAnimation()
{
    // Clearing comes first because it stops a sequence that finishAnimation may have started,
    // which would otherwise add a second invitation.
    clearObjects();
    ripple->setVisible(true);
    ripple->show();
    showTapToStart();
}

void CommonOpeningAnimation::clearObjects()
{
    stopAllActions();
    unscheduleAllCallbacks();
    removePiece(blueBall);
    removePiece(pinkBall);
    removePiece(line);
    removePiece(pen);
}
