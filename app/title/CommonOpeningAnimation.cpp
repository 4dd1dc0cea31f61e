/*
 * Runs the pen opening. The balls come in, then the line reports each drawn point to followPen,
 * which carries the pen along and lets both balls fall at the last point. Once told where they
 * met, the shared ending plays; cancelling skips to the logo and the invitation instead.
 */
#include "app/title/CommonOpeningAnimation.h"

#include "app/title/TitleBall.h"
#include "app/title/TitleDrawLine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/Sequence.h"

#include <new>

namespace {
// Longer than the balls need to come in: the pink one waits 0.6 s and grows for 0.2 s, so both are
// in place by 0.8 s.
constexpr float LINE_DRAW_DELAY = 1.2f;
}

CommonOpeningAnimation* CommonOpeningAnimation::create()
{
    auto* opening = new (std::nothrow) CommonOpeningAnimation();
    return platform::autoreleaseIfInitialized(opening, opening != nullptr && opening->init());
}

bool CommonOpeningAnimation::init()
{
    if (!OpeningAnimation::init() || !addRipple() || !addLine()) {
        return false;
    }
    pen = platform::Sprite::createWithSpriteFrameName("title_pen.png");
    if (pen == nullptr) {
        return false;
    }
    // With the anchor at the lower left corner, setPosition puts that corner of the picture on the
    // drawn point.
    pen->setAnchorPoint(platform::Vec2::ZERO);
    pen->setVisible(false);
    addChild(pen);
    return addBalls();
}

void CommonOpeningAnimation::startAnimation()
{
    bringInBallsAndLine();
    line->startDrawAnimation(LINE_DRAW_DELAY,
                             [this](IDrawLine*, const platform::Vec2& point, bool done) { followPen(point, done); });
}

void CommonOpeningAnimation::followPen(const platform::Vec2& point, bool done)
{
    pen->setPosition(point);
    // True at the first point only; later points find the pen visible and do not restart the fade.
    if (!pen->isVisible()) {
        pen->setVisible(true);
        pen->setOpacity(0);
        pen->runAction(platform::FadeIn::create(0.1f));
    }
    if (done) {
        pen->runAction(platform::Sequence::create(platform::FadeOut::create(0.2f), platform::Hide::create()));
        // The balls stay still until the smile is complete, or they would drop before there was a
        // whole line to catch them.
        blueBall->toPhysicsObject(true);
        pinkBall->toPhysicsObject(true);
    }
}

void CommonOpeningAnimation::finishAnimation(const platform::Vec2& point)
{
    playEnding(point);
}

void CommonOpeningAnimation::cancelAnimation()
{
    clearObjects();
    revealLogo();
    showTapToStart();
}

void CommonOpeningAnimation::clearObjects()
{
    // The line goes before the pen, because its callback leads to followPen, which uses the pen
    // without a null check.
    removeBallsAndLine();
    // Clearing may happen more than once, by a cancel and at the end of the ending.
    if (pen != nullptr) {
        pen->removeFromParent();
        pen = nullptr;
    }
}
