#include "game/area/hint/TutorialMask.h"

#include "platform/bridge/AndroidLog.h"

#include "platform/render/ClippingNode.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Scene.h"
#include "tests/player/PlayerFixture.h"
#include "ui/effect/Cursor.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* UI_SHEET = "res/texture/ui.plist";
constexpr const char* CURSOR_SHEET = "res/texture/tutorial.plist";

// The build's sheets of the window's frame and of the cursor, on a small GL context.
class TutorialMaskTest : public player_test::PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        std::string error;
        context = platform::HeadlessGLContext::create(8, 8, &error);
        ASSERT_NE(context, nullptr) << error;
        context->makeCurrent();
        files()->setSearchPaths({std::string(PLINKORA_RESOURCE_ROOT) + "/"});
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(UI_SHEET));
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(CURSOR_SHEET));
        scene = startScene();
    }
    void TearDown() override
    {
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(UI_SHEET);
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(CURSOR_SHEET);
        PlayerFixture::TearDown();
    }

    std::unique_ptr<platform::HeadlessGLContext> context;
    platform::Scene* scene = nullptr;
};

TEST_F(TutorialMaskTest, StencilCoversTheWindowAndOpacityCascades)
{
    TutorialMask* mask = TutorialMask::create({100, 200, 300, 80});
    ASSERT_NE(mask, nullptr);
    scene->addChild(mask);
    platform::ClippingNode* clipping = mask->getClippingNode();
    ASSERT_NE(clipping, nullptr);
    EXPECT_TRUE(clipping->isInverted());
    platform::Node* stencil = clipping->getStencil();
    ASSERT_NE(stencil, nullptr);
    const platform::Rect box = stencil->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 100.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 200.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 400.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 280.0f, 1e-3f);

    ASSERT_EQ(clipping->getChildrenCount(), 1u);
    platform::Node* dark = clipping->getChildren().at(0);
    EXPECT_EQ(dark->getDisplayedOpacity(), TutorialMask::DARK_OPACITY);
    mask->setOpacity(0);
    EXPECT_EQ(dark->getDisplayedOpacity(), 0);

    TutorialMask* closed = TutorialMask::create({0, 0, 0, 0});
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->getClippingNode()->getStencil()->getBoundingBox().size, platform::Size(0, 0));
}

TEST_F(TutorialMaskTest, EachCursorHangsFromItsPointAndTaps)
{
    TutorialMask* mask = TutorialMask::create({100, 200, 300, 80});
    scene->addChild(mask);
    mask->addCursor({250, 200}, 0.8f, 0.0f);
    mask->addCursor({500, 300}, 1.0f, 0.0f);
    std::vector<Cursor*> cursors;
    for (platform::Node* child : mask->getChildren()) {
        if (auto* cursor = dynamic_cast<Cursor*>(child)) {
            cursors.push_back(cursor);
        }
    }
    ASSERT_EQ(cursors.size(), 2u);
    const platform::Rect box = cursors[0]->getBoundingBox();
    EXPECT_NEAR(box.getMaxY(), 200.0f, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 250.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, cursors[0]->getContentSize().width * 0.8f, 1e-3f);
    for (Cursor* cursor : cursors) {
        EXPECT_GT(cursor->getHand()->getNumberOfRunningActions() + cursor->getTapMark()->getNumberOfRunningActions(),
                  0u);
    }
}

// A screen without the cursor's sheet shows no hand, and the log says which frame was missing.
TEST_F(TutorialMaskTest, AMissingCursorFrameIsLogged)
{
    platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(CURSOR_SHEET);
    platform::AndroidLog::getInstance().clear();
    TutorialMask* mask = TutorialMask::create({100, 200, 300, 80});
    scene->addChild(mask);
    mask->addCursor({250, 200}, 1.0f, 0.0f);
    for (platform::Node* child : mask->getChildren()) {
        EXPECT_EQ(dynamic_cast<Cursor*>(child), nullptr);
    }
    bool logged = false;
    for (const platform::AndroidLog::Line& line : platform::AndroidLog::getInstance().getLines()) {
        logged = logged ||
            (line.priority == platform::AndroidLog::PRIORITY_WARN && line.text.find("cursor.png") != std::string::npos);
    }
    EXPECT_TRUE(logged);
}

} // namespace
