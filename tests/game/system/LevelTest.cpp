/*
 * Runs a level through its life in a stepped physics world: set-up, opening with its hint, the
 * first line, the balls meeting or leaving, and the ripple at the end. The fixture's listener
 * turns the level's callbacks into strings in `events`, so a test can check which were reported,
 * how often and in what order. Drawing is imitated by calling onLineDrawingBegan() and
 * onLineDrawingEnded() directly; the end of a drawing is what starts the stage and frees the
 * balls. Popups live in a singleton outside the scene, which the fixture destroys after a test.
 */
#include "tests/game/system/StageWorldFixture.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "game/area/hint/TutorialLayer.h"
#include "game/system/Ball.h"
#include "game/system/BallContactEffect.h"
#include "game/system/Level.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/line/UserLineView.h"
#include "menu/settings/ShowTutorialPopup.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Sprite.h"
#include "ui/effect/RippleEffect.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Rect;
using platform::Vec2;

namespace {

class LevelTest : public StageWorldFixture {
protected:
    void SetUp() override
    {
        StageWorldFixture::SetUp();
        // Must come before the frames that expect balls to fall, or that expect fixed ones to stay
        // where they are in spite of gravity.
        world->setGravity(GRAVITY);
        freshLevel();
    }

    void TearDown() override
    {
        // The manager is a singleton, so a popup still open would otherwise be counted by the next
        // test. It goes before the base fixture takes down the scene.
        PopupManager::destroyInstance();
        StageWorldFixture::TearDown();
    }

    // Replaces the level in the scene by a new one with a listener recording its events.
    void freshLevel()
    {
        if (level != nullptr) {
            level->removeFromParent();
        }
        // Cleared after the old level has left, so that nothing it reports on its way out lands in
        // the new level's record.
        events.clear();
        level = Level::create();
        ASSERT_NE(level, nullptr);
        listener = Level::EventListener::create();
        listener->onOpeningDidFinish = [this] { events.push_back("opening"); };
        listener->onFirstLineDrawingBegan = [this] { events.push_back("first-line"); };
        listener->onLevelStarted = [this] { events.push_back("started"); };
        listener->onLevelFinished = [this](bool cleared) { events.push_back(cleared ? "cleared" : "lost"); };
        // The listener is set before the level enters the scene, so that no event can be missed.
        level->setEventListener(listener);
        scene->addChild(level);
    }

    // Both helpers rely on the order of getBalls(): the blue ball first, the pink one last.
    Ball* blue() const { return level->getBalls().front(); }
    Ball* pink() const { return level->getBalls().back(); }

    Level* level = nullptr;
    Level::EventListener* listener = nullptr;
    std::vector<std::string> events;
};

TEST_F(LevelTest, StartsWithTwoFixedBallsOnAStageOfFixedSize)
{
    EXPECT_EQ(level->getContentSize().width, 1136.0f);
    EXPECT_EQ(level->getContentSize().height, 640.0f);
    EXPECT_EQ(level->getContextCenter(), Vec2(568.0f, 320.0f));
    ASSERT_EQ(level->getBalls().size(), 2u);
    EXPECT_EQ(blue()->getType(), object::BLUE_BALL);
    EXPECT_EQ(pink()->getType(), object::PINK_BALL);
    EXPECT_EQ(blue()->getLocalZOrder(), 1);
    // Half a second under gravity must not move a ball while the stage has not started.
    blue()->setPosition(300.0f, 300.0f);
    frames(30);
    EXPECT_EQ(blue()->getPosition(), Vec2(300.0f, 300.0f));

    level->initForStageMaking();
    ASSERT_EQ(level->getBalls().size(), 2u);
    // Two children in all: the balls are not added a second time on top of the old ones. They
    // stand at a quarter and three quarters of the width, 1136 / 4 = 284 and 852, at half the
    // height.
    EXPECT_EQ(level->getChildrenCount(), 2u);
    EXPECT_EQ(blue()->getPosition(), Vec2(284.0f, 320.0f));
    EXPECT_EQ(pink()->getPosition(), Vec2(852.0f, 320.0f));
}

TEST_F(LevelTest, OutOfStageOnlyPastTheSidesOrTheBottom)
{
    struct Case {
        Rect box;
        bool out;
    };
    // A box is out once it lies wholly past an edge; touching the edge still counts as inside. At
    // x = -44 a width of 44 ends exactly at 0 and is in, at x = -50 it ends at -6 and is out.
    // There is no limit upwards, so y = 5000 is in.
    const Case cases[] = {
        {Rect(-50.0f, 100.0f, 44.0f, 44.0f), true},   {Rect(-44.0f, 100.0f, 44.0f, 44.0f), false},
        {Rect(1137.0f, 100.0f, 44.0f, 44.0f), true},  {Rect(1136.0f, 100.0f, 44.0f, 44.0f), false},
        {Rect(100.0f, -45.0f, 44.0f, 44.0f), true},   {Rect(100.0f, -44.0f, 44.0f, 44.0f), false},
        {Rect(100.0f, 5000.0f, 44.0f, 44.0f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(level->isGameOver(c.box), c.out) << c.box.origin.x << "," << c.box.origin.y;
    }
}

TEST_F(LevelTest, TheFirstFinishedDrawingStartsTheStageOnce)
{
    platform::Node* falling = platform::Node::create();
    platform::PhysicsBody* body = platform::PhysicsBody::createBox({20.0f, 20.0f});
    // Held fixed by hand; being listed in getStartDynamicNodes() is what makes the body dynamic
    // when the stage starts.
    body->setDynamic(false);
    falling->setPhysicsBody(body);
    falling->setPosition(600.0f, 400.0f);
    level->addChild(falling);
    level->getStartDynamicNodes().pushBack(falling);
    platform::Node* removed = platform::Node::create();
    removed->setPhysicsBody(platform::PhysicsBody::createBox({20.0f, 20.0f}));
    level->addChild(removed);
    level->getStartDynamicNodes().pushBack(removed);
    // Stays in the list without a parent, so the start has to get past a node that has already
    // left the level.
    removed->removeFromParent();
    // Far enough apart that the balls do not meet during the 20 frames below.
    blue()->setPosition(200.0f, 300.0f);
    pink()->setPosition(900.0f, 300.0f);

    level->onLineDrawingBegan();
    level->onLineDrawingEnded();
    // The second drawing adds no event, since the first one has already started the stage.
    level->onLineDrawingBegan();
    level->onLineDrawingEnded();
    EXPECT_EQ(events, (std::vector<std::string> {"first-line", "started"}));
    EXPECT_TRUE(level->isStarted());
    EXPECT_TRUE(body->isDynamic());
    EXPECT_TRUE(blue()->getPhysicsBody()->isDynamic());

    frames(20);
    EXPECT_LT(falling->getPositionY(), 400.0f);
    EXPECT_LT(blue()->getPositionY(), 300.0f);
}

TEST_F(LevelTest, TheDrawerIsMadeOnceAndDisablingItAllowsANewStart)
{
    level->enableDrawer();
    UserLineView* drawer = level->getLineDrawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->getParent(), level);
    EXPECT_EQ(drawer->getLocalZOrder(), 0);
    level->enableDrawer();
    EXPECT_EQ(level->getLineDrawer(), drawer);

    // Ending a drawing that never began still starts the stage, which is why "first-line" is
    // missing from the events below.
    level->onLineDrawingEnded();
    // Disabling the drawer also resets the started state, so the next finished drawing reports
    // "started" a second time.
    level->disableDrawer();
    EXPECT_FALSE(level->isStarted());
    level->onLineDrawingEnded();
    EXPECT_TRUE(level->isStarted());
    EXPECT_EQ(events, (std::vector<std::string> {"started", "started"}));
}

TEST_F(LevelTest, BallsMeetingClearTheStageAndCountHighClears)
{
    struct Case {
        float y;
        int inTheAir;
    };
    // The height decides whether a clear counts as one in the air: at y = 500 it does not, at y =
    // 600 it does.
    for (const Case& c : {Case {500.0f, 0}, Case {600.0f, 1}}) {
        SCOPED_TRACE(c.y);
        freshLevel();
        // The count is kept in the user defaults and not in the level, so a fresh level does not
        // bring it back to zero.
        UserDefaultUtil::resetCount(user_default::CustomEvent::CLEARE_IN_THE_AIR);
        level->initBalls({500.0f, c.y}, {540.0f, c.y});
        level->onLineDrawingEnded();
        frames(3);
        ASSERT_FALSE(events.empty());
        // Index 0 holds "started". The finish lies midway between the balls, (500 + 540) / 2 =
        // 520, with 3 points allowed for their movement.
        EXPECT_EQ(events.at(1), "cleared");
        EXPECT_NEAR(level->getFinishPosition().x, 520.0f, 3.0f);
        EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::CLEARE_IN_THE_AIR), c.inTheAir);
        int effects = 0;
        for (const platform::Node* child : level->getChildren()) {
            effects += dynamic_cast<const BallContactEffect*>(child) != nullptr ? 1 : 0;
        }
        EXPECT_GE(effects, 1);
    }
}

TEST_F(LevelTest, BallsLeavingInOneFrameBothDieAndAreReported)
{
    EXPECT_EQ(level->getDiedBall(), nullptr);
    // Both balls begin past the sides, one left of 0 and one right of 1136, so both are found in
    // the same check.
    level->initBalls({-100.0f, 300.0f}, {1300.0f, 300.0f});
    level->onLineDrawingEnded();
    // The observation's timer fires from its second or third tick: step until the first report.
    for (int frame = 0; frame < 5 && events.size() < 2; ++frame) {
        frames(1);
    }
    // The loop above ends with the first frame that brings a report, so finding two losses here
    // shows that they came in one frame.
    EXPECT_EQ(events, (std::vector<std::string> {"started", "lost", "lost"}));
    EXPECT_TRUE(blue()->isDied());
    EXPECT_TRUE(pink()->isDied());
    EXPECT_EQ(level->getDiedBall(), blue());
    // The finish is held inside the stage: the pink ball's 1300 becomes 1136. The died ball is the
    // blue one, although the finish is taken from the pink one.
    EXPECT_EQ(level->getFinishPosition().x, 1136.0f);
    EXPECT_NEAR(level->getFinishPosition().y, 300.0f, 2.0f);
    // The loss is not reported again while the balls stay outside.
    frames(5);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(LevelTest, ThumbnailModeStripsBodiesAndRefusesHints)
{
    platform::Node* holder = platform::Node::create();
    platform::Node* inner = platform::Node::create();
    inner->setPhysicsBody(platform::PhysicsBody::createCircle(5.0f));
    // The body sits on a grandchild of the level, so stripping has to go down the whole tree and
    // not just over direct children.
    holder->addChild(inner);
    level->addChild(holder);
    level->initForThumbnail();
    EXPECT_EQ(blue()->getPhysicsBody(), nullptr);
    EXPECT_EQ(inner->getPhysicsBody(), nullptr);
    level->addTutorial(TutorialLayer::create(2));
    EXPECT_EQ(level->getTutorial(), nullptr);
}

TEST_F(LevelTest, OpeningShowsOffersOrSkipsTheHint)
{
    struct Case {
        int stage;
        int retryCount;
        bool shownAtOnce;
        bool offered;
    };
    // Stage 2 shows its hint on the first try. Stage 10 offers it after 5 retries but not after
    // none, and stage 30 does neither even after 5.
    const Case cases[] = {{2, 0, true, false}, {10, 0, false, false}, {10, 5, false, true}, {30, 5, false, false}};
    for (const Case& c : cases) {
        // Stage and retries in one number: stage 10 with 5 retries reads 1005.
        SCOPED_TRACE(c.stage * 100 + c.retryCount);
        events.clear();
        // Takes away the hint of the round before, so that the level holds the one created below.
        level->removeTutorial();
        TutorialLayer* tutorial = TutorialLayer::create(c.stage);
        level->addTutorial(tutorial);
        level->opening(c.retryCount, scene, true);
        // Reported from within opening(), before a frame has run and whether or not a hint
        // follows.
        EXPECT_EQ(events, std::vector<std::string> {"opening"});
        EXPECT_EQ(tutorial->getParent() == level, c.shownAtOnce);
        EXPECT_EQ(tutorial->isAnimating(), c.shownAtOnce);
        frames(1);
        const auto& popups = PopupManager::getInstance()->getOpenPopups();
        ASSERT_EQ(popups.size(), c.offered ? 1u : 0u);
        if (c.offered) {
            // The cast relies on the offer being the one open popup, as the count above has just
            // checked. Answering also closes it, which empties the same list that `popups` refers
            // to.
            static_cast<ShowTutorialPopup*>(popups.at(0))->answer(ShowTutorialPopup::YES);
            EXPECT_TRUE(popups.empty());
            EXPECT_EQ(tutorial->getParent(), level);
            // After a yes the hint is attached at once, but its animation starts later, between
            // frame 50 and frame 65, or about one second.
            frames(50);
            EXPECT_FALSE(tutorial->isAnimating());
            frames(15);
            EXPECT_TRUE(tutorial->isAnimating());
        }
    }
    // The level still holds the hint of the last round, that of stage 30, and getTutorial() goes
    // on returning it after the start, off the scene and not animating.
    level->onLineDrawingEnded();
    EXPECT_EQ(level->getTutorial()->getParent(), nullptr);
    EXPECT_FALSE(level->getTutorial()->isAnimating());
    EXPECT_TRUE(level->hasNotAutoIntroductionTutorial());
}

TEST_F(LevelTest, AnOfferAnsweredAfterTheLevelLeftIsSafe)
{
    level->addTutorial(TutorialLayer::create(10));
    level->opening(5, scene, true);
    frames(1);
    const auto& popups = PopupManager::getInstance()->getOpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    auto* popup = static_cast<ShowTutorialPopup*>(popups.at(0));
    // The test's own reference keeps the popup alive while the level goes, until the answer has
    // been given.
    popup->retain();
    level->removeFromParent();
    level = nullptr;
    // Releases what the pool still holds before the answer comes, so that the popup cannot count
    // on the level being kept alive by it.
    platform::AutoreleasePool::getInstance().drain();
    popup->answer(ShowTutorialPopup::YES);
    popup->release();
    EXPECT_TRUE(popups.empty());
}

TEST_F(LevelTest, RippleSpreadsFromTheFinishAndLeavingForgetsTheListener)
{
    // Sets the finish position, from which the ripple takes its centre.
    level->complete({100.0f, 200.0f});
    RippleEffect* reported = nullptr;
    level->rippleStart(0.5f, {1, 2, 3}, platform::Node::create(), [&](RippleEffect* ripple) { reported = ripple; });
    ASSERT_NE(level->getRipple(), nullptr);
    EXPECT_EQ(level->getRipple()->getRippleSprite()->getPosition(), Vec2(100.0f, 200.0f));
    EXPECT_EQ(level->getRipple()->getLocalZOrder(), 11);
    // At 60 frames a second 31 frames are just over the 0.5 s passed above, enough for the
    // callback to hand over the ripple.
    frames(31);
    EXPECT_EQ(reported, level->getRipple());

    level->removeFromParent();
    EXPECT_EQ(level->getEventListener(), nullptr);
}

} // namespace
