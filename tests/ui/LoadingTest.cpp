/*
 * Checks the loading overlay and the loading label. LoadingManager counts nested startLoading and
 * stopLoading calls: the first start puts the overlay on the running scene, the last stop takes it
 * off, and replacing the scene resets both. While shown, the overlay blocks touches and bounces
 * its ball. LoadingLabel is separate and steps its marks by frames, so its test counts frames
 * where the ball's test uses seconds.
 */
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/loading/LoadingLabel.h"
#include "ui/loading/LoadingLayer.h"
#include "ui/loading/LoadingManager.h"

#include <vector>

using namespace platform;

namespace {

// The manager is process-wide; each test's director gets an overlay of its own.
using LoadingTest = WidgetFixture;

const Vec2 ITEM_AT(200, 200);

TEST_F(LoadingTest, OverlayCoversTheSceneAndSwallowsEveryTouch)
{
    int activations = 0;
    MenuItem* item = MenuItem::create([&](Ref*) { ++activations; });
    item->setContentSize(Size(100, 100));
    item->setPosition(ITEM_AT);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(item);
    scene->addChild(menu, 100);
    // Shows that the item reacts without the overlay; otherwise the unchanged count further down
    // would prove nothing.
    tap(ITEM_AT);
    EXPECT_EQ(activations, 1);

    LoadingManager* loading = LoadingManager::getInstance();
    LoadingLayer* overlay = loading->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 9999);
    EXPECT_EQ(overlay->getChildrenCount(), 4u);
    loading->startLoading();
    EXPECT_EQ(overlay->getParent(), scene);
    runFrames(1);
    tap(ITEM_AT);
    tap(Vec2(1000, 600));
    EXPECT_EQ(activations, 1); // only the tap before the overlay
    // The menu did not even begin to track the touch, so the overlay took it before the menu saw
    // it.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);

    scene->addChild(LayerColor::create(Color4B::WHITE), -1);
    Image* image = render("overlay");
    // A 160 x 160 frame, black at opacity 160, in the middle of a white screen.
    EXPECT_TRUE(near(pixel(image, 568 - 70, 320 + 70), Color3B(95, 95, 95), 6));
    EXPECT_TRUE(near(pixel(image, 568 - 90, 320), Color3B::WHITE));
    loading->stopLoading();
    tap(ITEM_AT);
    EXPECT_EQ(activations, 2);
}

TEST_F(LoadingTest, NestedLoadsKeepOneOverlayUntilTheLastStop)
{
    LoadingManager* loading = LoadingManager::getInstance();
    LoadingLayer* overlay = loading->getOverlay();
    loading->stopLoading(); // surplus: harmless
    // The count stops at 0. At -1, the next start would bring it just to 0 instead of 1.
    EXPECT_EQ(loading->getNestingCount(), 0);
    EXPECT_EQ(overlay->getParent(), nullptr);

    loading->startLoading();
    runFor(0.3f);
    const Vec2 bouncing = overlay->getBall()->getPosition();
    loading->startLoading(); // already shown: the bounce goes on
    // No frame has run since the position was taken, so a restarted bounce would show as the ball
    // back at its rest place.
    EXPECT_EQ(overlay->getBall()->getPosition(), bouncing);
    EXPECT_EQ(loading->getNestingCount(), 2);
    loading->stopLoading();
    EXPECT_EQ(overlay->getParent(), scene);
    loading->stopLoading();
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(loading->getNestingCount(), 0);

    loading->startLoading();
    EXPECT_TRUE(loading->isShown());
    loading->stopLoading();
    EXPECT_FALSE(loading->isShown());
}

TEST_F(LoadingTest, BallBouncesEveryEightTenthsOfASecond)
{
    LoadingManager* loading = LoadingManager::getInstance();
    Sprite* ball = loading->getOverlay()->getBall();
    loading->startLoading();
    const Vec2 rest(568, 320 - 35);
    EXPECT_EQ(ball->getPosition(), rest);
    // The anchor at the bottom edge keeps the ball on its ground line while it is squashed.
    EXPECT_EQ(ball->getAnchorPoint(), Vec2(0.5f, 0));
    runFrames(1); // the bounce's first step
    runFor(0.2f);
    // The 0.8 s cycle: squashed at 0.2 s, 60 above rest at 0.5 s, back at rest at 0.8 s.
    EXPECT_NEAR(ball->getScaleX(), 1.4f, 0.01f);
    EXPECT_NEAR(ball->getScaleY(), 0.6f, 0.01f);
    runFor(0.3f);
    EXPECT_NEAR(ball->getPositionY(), rest.y + 60, 0.5f);
    runFor(0.3f);
    EXPECT_NEAR(ball->getPositionY(), rest.y, 0.5f);
    loading->stopLoading();
}

TEST_F(LoadingTest, ReplacingTheSceneResetsTheOverlayAndItsCount)
{
    LoadingManager* loading = LoadingManager::getInstance();
    loading->startLoading();
    loading->startLoading();
    Scene* next = Scene::create();
    director->replaceScene(next);
    runFrames(2);
    // Two starts were left without a stop. If the count of 2 survived, the next scene's single
    // stop would not hide the overlay.
    EXPECT_EQ(loading->getNestingCount(), 0);
    EXPECT_FALSE(loading->isShown());

    // The next scene's own pair shows and hides it; touches work again afterwards.
    loading->startLoading();
    EXPECT_EQ(loading->getOverlay()->getParent(), next);
    loading->stopLoading();
    EXPECT_EQ(loading->getOverlay()->getParent(), nullptr);
}

TEST_F(LoadingTest, LabelMarksRunInASixtyFourFrameCycle)
{
    LoadingLabel* label = LoadingLabel::create("Connecting", 24);
    ASSERT_NE(label, nullptr);
    const float markWidth = label->getMarks()[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(label->getContentSize().width, label->getTextLabel()->getContentSize().width + 3 * markWidth);
    EXPECT_FLOAT_EQ(label->getMarks()[2]->getPositionX(),
                    label->getTextLabel()->getContentSize().width + 2 * markWidth);
    scene->addChild(label);

    const auto visibleMarks = [label] {
        int visible = 0;
        for (const Label* mark : label->getMarks()) {
            visible += mark->isVisible() ? 1 : 0;
        }
        return visible;
    };
    label->startLoading();
    std::vector<int> perFrame;
    for (int frame = 0; frame < 65; ++frame) {
        runFrames(1);
        perFrame.push_back(visibleMarks());
    }
    for (int frame = 0; frame < 65; ++frame) {
        // Frames 0 to 15 show no mark, 16 to 31 one, 32 to 47 two, 48 to 63 three. Frame 64, the
        // 65th, shows the wrap back to none.
        EXPECT_EQ(perFrame[frame], (frame % 64) / 16) << "frame " << frame;
    }

    runFrames(40); // two marks shown
    // After 65 + 40 frames the last index is 104, and 104 % 64 = 40 falls in the range with two
    // marks.
    ASSERT_EQ(visibleMarks(), 2);
    label->stopLoading();
    EXPECT_EQ(visibleMarks(), 0);
    runFrames(20);
    EXPECT_EQ(visibleMarks(), 0);
    label->startLoading();
    runFrames(16);
    // The cycle starts over instead of resuming at two marks: 16 frames without a mark, then the
    // first one in the 17th.
    EXPECT_EQ(visibleMarks(), 0);
    runFrames(1);
    EXPECT_EQ(visibleMarks(), 1);
}

} // namespace
