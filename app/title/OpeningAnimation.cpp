/*
 * Holds what both openings share: choosing the kind, building and placing the pieces, the ending
 * and the clean-up. A subclass adds its pieces in init, calls bringInBallsAndLine to begin, and
 * ends through playEnding or, when cut short, through revealLogo and showTapToStart. The delayed
 * steps of the ending are actions on this node, so removeBallsAndLine also calls off those still
 * waiting. Removed pieces become null, while the ripple with its logo stays.
 */
#include "app/title/OpeningAnimation.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "app/title/AndroidGameWeekOpeningAnimation.h"
#include "app/title/CommonOpeningAnimation.h"
#include "app/title/TitleBall.h"
#include "app/title/TitleDrawLine.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/text/Label.h"
#include "ui/effect/RippleEffect.h"

#include <functional>
#include <map>

namespace {
constexpr float BALL_SIDE_OFFSET = 140.0f;
constexpr float BALL_RISE = 68.0f;
constexpr float LINE_DROP = 114.0f;
constexpr float PINK_BALL_DELAY = 0.6f;
constexpr float RIPPLE_SECONDS = 2.4f;
constexpr float TAP_TO_START_DELAY = 1.8f;
// Counted from the invitation, so the pieces go 1.8 + 10 = 11.8 s after the ending began.
constexpr float CLEAR_DELAY = 10.0f;
const platform::Color3B RIPPLE_COLOR(255, 222, 0);

// Takes a moving piece off the opening and forgets it.
template <typename Piece>
void removePiece(Piece*& piece)
{
    if (piece != nullptr) {
        piece->removeFromParent();
        // The parameter is a reference to the pointer, so the member itself becomes null and a
        // second removal does nothing.
        piece = nullptr;
    }
}
} // namespace

OpeningAnimation* OpeningAnimation::create(title_opening::Type type)
{
    static const std::map<title_opening::Type, std::function<OpeningAnimation*()>> makers = {
        {title_opening::COMMON, [] { return CommonOpeningAnimation::create(); }},
        {title_opening::DROID, [] { return AndroidGameWeekOpeningAnimation::create(); }},
    };
    auto found = makers.find(type);
    // The lookup leaves the map unchanged, and an unlisted type gives null, which the caller has
    // to expect.
    return found == makers.end() ? nullptr : found->second();
}

bool OpeningAnimation::init()
{
    if (!Node::init()) {
        return false;
    }
    // Positions are worked out from this size, so it must be set before a subclass adds its
    // pieces.
    setContentSize(platform::Director::getInstance()->getWinSize());
    return true;
}

void OpeningAnimation::showTapToStart()
{
    const platform::Size& size = getContentSize();
    platform::Label* label =
        zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize("TITLE_TAP_TO_START"),
                                          TAP_TO_START_FONT_SIZE, platform::Color3B(166, 166, 166));
    // Without a label the music still starts.
    if (label != nullptr) {
        // Starts unseen so that the first fade-in begins from nothing; one blink then lasts 0.5 +
        // 0.3 + 0.5 + 0.3 = 1.6 s. Each call adds another label.
        label->setOpacity(0);
        label->setPosition(platform::Vec2(size.width / 2.0f, size.height / 3.0f));
        addChild(label);
        label->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::FadeIn::create(0.5f), platform::DelayTime::create(0.3f),
                                       platform::FadeOut::create(0.5f), platform::DelayTime::create(0.3f))));
    }
    SoundManager::getInstance()->playBGM(Sound::BGM::MAIN);
}

platform::Vec2 OpeningAnimation::centre() const
{
    return platform::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
}

bool OpeningAnimation::addRipple()
{
    ripple = RippleEffect::create();
    platform::Sprite* logo = platform::Sprite::createWithSpriteFrameName("title_logo.png");
    if (ripple == nullptr || logo == nullptr) {
        return false;
    }
    logo->setPosition(centre());
    // The logo is a child of the ripple, so hiding or showing the ripple does the same to the
    // logo.
    ripple->addNode(logo);
    ripple->setVisible(false);
    addChild(ripple);
    return true;
}

bool OpeningAnimation::addLine()
{
    line = TitleDrawLine::create(LINE_START_ANGLE);
    if (line == nullptr) {
        return false;
    }
    addChild(line);
    return true;
}

bool OpeningAnimation::addBalls()
{
    blueBall = TitleBall::create(Ball::BLUE);
    pinkBall = TitleBall::create(Ball::PINK);
    // Both are checked before either is placed or added.
    if (blueBall == nullptr || pinkBall == nullptr) {
        return false;
    }
    // In a 640 by 960 window the centre is (320, 480), which puts the blue ball at (180, 548) and
    // the pink one at (460, 548).
    blueBall->setPosition(centre() + platform::Vec2(-BALL_SIDE_OFFSET, BALL_RISE));
    pinkBall->setPosition(centre() + platform::Vec2(BALL_SIDE_OFFSET, BALL_RISE));
    for (TitleBall* ball : {blueBall, pinkBall}) {
        // Hidden until appear shows the ball.
        ball->setVisible(false);
        addChild(ball);
    }
    return true;
}

void OpeningAnimation::bringInBallsAndLine()
{
    blueBall->appear();
    TitleBall* pink = pinkBall;
    // The wait runs on the pink ball, not on the opening, so stopping the opening's actions does
    // not reach it.
    pinkBall->runAction(platform::Sequence::create(platform::DelayTime::create(PINK_BALL_DELAY),
                                                   platform::CallFunc::create([pink] { pink->appear(); })));
    // Below the centre and between the balls: (320, 366) in a 640 by 960 window.
    line->setPosition(centre() - platform::Vec2(0.0f, LINE_DROP));
}

void OpeningAnimation::playEnding(const platform::Vec2& point)
{
    // The line may already have been cleared away; the ripple and the invitation follow all the
    // same.
    if (line != nullptr) {
        line->toPhysicsObject(true);
    }
    ripple->setVisible(true);
    ripple->start(RIPPLE_COLOR, point, RIPPLE_SECONDS, nullptr);
    // The last step calls the virtual clearObjects, so a subclass's own pieces, such as the pen,
    // go too.
    runAction(platform::Sequence::create(
        platform::DelayTime::create(TAP_TO_START_DELAY), platform::CallFunc::create([this] { showTapToStart(); }),
        platform::DelayTime::create(CLEAR_DELAY), platform::CallFunc::create([this] { clearObjects(); })));
}

void OpeningAnimation::revealLogo()
{
    // addRipple left it hidden, and the logo with it.
    ripple->setVisible(true);
    ripple->show();
}

void OpeningAnimation::removeBallsAndLine()
{
    // Also drops an invitation still due from playEnding, so cancelling during the ending does not
    // bring a second label.
    stopAllActions();
    unscheduleAllCallbacks();
    removePiece(blueBall);
    removePiece(pinkBall);
    removePiece(line);
}
