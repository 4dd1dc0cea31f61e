/*
 * Checks the editor's menu bar: which buttons it has, the colours it takes from the spare height,
 * and how its dust box answers an object moved or released nearby. The tests open the layer
 * through openLayer, which adds it to the fixture's scene, and read button presses back from a
 * shared list. The dust box test calls the layer's object handlers directly with world points
 * instead of sending touches. The sprite sheets have to be loaded before a layer is made.
 */
#include "tests/craft/editor/EditorFixture.h"

#include "app/common/SpriteType.h"
#include "craft/editor/CraftMenuLayer.h"
#include "game/system/Ball.h"
#include "game/system/object/Box.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/DustBox.h"
#include "ui/menu/Button.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Vec2;

namespace {

class CraftMenuLayerTest : public editor_test::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        SpriteFrameManager::getInstance()->addSpriteFrames(sprite::BUILDER);
        SpriteFrameManager::getInstance()->addSpriteFrames(sprite::GAME_SCENE);
    }

    void TearDown() override
    {
        // Removed in reverse order of loading and before the base fixture is torn down.
        SpriteFrameManager::getInstance()->removeSpriteFrames(sprite::GAME_SCENE);
        SpriteFrameManager::getInstance()->removeSpriteFrames(sprite::BUILDER);
        EditorFixture::TearDown();
    }

    // Turns the play button on for the tests, so their checks of PLAY rest on this call. A null
    // layer is handed back untouched, for the test to assert on.
    CraftMenuLayer* openLayer(float spareHeight)
    {
        CraftMenuLayer* layer = CraftMenuLayer::create(
            spareHeight, [this](GameMenuLayer*, GameMenuLayer::ButtonType type) { pressed.push_back(type); });
        if (layer != nullptr) {
            layer->enablePlayButton();
            scene->addChild(layer);
        }
        return layer;
    }

    // The text of the switch half whose label says it.
    static platform::Label* switchText(CraftMenuLayer* layer, const std::string& text)
    {
        // Looks first at the labels two levels below the layer, then at those on the faces of the
        // menu's buttons. The first match wins, and null means neither place has the text.
        for (platform::Node* half : layer->getChildren()) {
            for (platform::Node* child : half->getChildren()) {
                auto* label = dynamic_cast<platform::Label*>(child);
                if (label != nullptr && label->getString() == text) {
                    return label;
                }
            }
        }
        for (platform::Node* item : layer->getMenu()->getChildren()) {
            if (auto* button = dynamic_cast<Button*>(item)) {
                for (platform::Node* child : button->getFace()->getChildren()) {
                    auto* label = dynamic_cast<platform::Label*>(child);
                    if (label != nullptr && label->getString() == text) {
                        return label;
                    }
                }
            }
        }
        return nullptr;
    }

    // Types in the order pressed, so a double report would show as a second entry.
    std::vector<GameMenuLayer::ButtonType> pressed;
};

TEST_F(CraftMenuLayerTest, TheBarHasBackPlayCopyAndTheDustBoxButNoRetry)
{
    CraftMenuLayer* layer = openLayer(0.0f);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->hasButton(GameMenuLayer::RETRY));
    EXPECT_TRUE(layer->isEnabled(CraftMenuLayer::PLAY));
    // PLAY serves both as the button's tag in the menu and as the type its press reports.
    auto* play = static_cast<Button*>(layer->getMenu()->getChildByTag(CraftMenuLayer::PLAY));
    ASSERT_NE(play, nullptr);
    press(play);
    EXPECT_EQ(pressed, std::vector<GameMenuLayer::ButtonType> {CraftMenuLayer::PLAY});

    std::vector<bool> duplication;
    layer->setDuplicationButtonDownHandler([&duplication](bool on) { duplication.push_back(on); });
    layer->getDuplicationToggle()->switchState();
    layer->getDuplicationToggle()->switchState();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // Two switches give true, then false, so the toggle starts off.
    EXPECT_EQ(duplication, (std::vector<bool> {true, false}));

    // Comes last because it changes the bar: the play button is returned and stays on, while the
    // back button is off afterwards.
    EXPECT_EQ(layer->tutorial(CraftMenuLayer::PLAY), play);
    EXPECT_TRUE(play->isEnabled());
    EXPECT_FALSE(static_cast<Button*>(layer->getMenu()->getChildByTag(GameMenuLayer::BACK))->isEnabled());
}

TEST_F(CraftMenuLayerTest, ColoursFollowHeaderMode)
{
    struct Case {
        float spareHeight;
        platform::Color3B dustBox;
        platform::Color3B edit;
        platform::Color3B play;
    };
    // Without spare height the dust box and Play are grey and Edit is white; with 212 units the
    // dust box and Play turn white and Edit black.
    const Case cases[] = {
        {0.0f, CraftMenuLayer::GREY, platform::Color3B::WHITE, CraftMenuLayer::GREY},
        {212.0f, platform::Color3B::WHITE, platform::Color3B::BLACK, platform::Color3B::WHITE},
    };
    for (const Case& c : cases) {
        CraftMenuLayer* layer = openLayer(c.spareHeight);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getDustBox()->getColor(), c.dustBox) << c.spareHeight;
        platform::Label* edit = switchText(layer, "Edit");
        platform::Label* play = switchText(layer, "Play");
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(edit->getColor(), c.edit) << c.spareHeight;
        EXPECT_EQ(play->getColor(), c.play) << c.spareHeight;
        // Taken out so that the next case's layer is not added beside this one.
        layer->removeFromParent();
    }
}

TEST_F(CraftMenuLayerTest, TheFingersSquareOpensTheLidAndAReleaseThereDeletesAllButBalls)
{
    CraftMenuLayer* layer = openLayer(0.0f);
    ASSERT_NE(layer, nullptr);
    // In the layer's own coordinates, hence the conversion to world space for the points below.
    const platform::Rect box = layer->getDustBox()->getBoundingBox();
    Box* object = Box::create(platform::Size(50.0f, 50.0f), false);
    Ball* ball = Ball::create(Ball::BLUE);
    // 40 units left of the box still opens the lid and 51 units does not, so the reach around the
    // finger ends somewhere between the two.
    const Vec2 near = layer->convertToWorldSpace(Vec2(box.getMinX() - 40.0f, box.getMidY()));
    const Vec2 away = layer->convertToWorldSpace(Vec2(box.getMinX() - 51.0f, box.getMidY()));
    layer->onObjectMoved(object, near);
    EXPECT_TRUE(layer->getDustBox()->isOpen());
    layer->onObjectMoved(object, away);
    EXPECT_FALSE(layer->getDustBox()->isOpen());
    // The lid has just been closed by the far point, so if it were open now the ball would have
    // opened it.
    layer->onObjectMoved(ball, near);
    EXPECT_FALSE(layer->getDustBox()->isOpen());
    // False means the object is kept: a ball even at the box, and another object when it is let go
    // too far away.
    EXPECT_FALSE(layer->onObjectReleased(ball, near));
    EXPECT_FALSE(layer->onObjectReleased(object, away));
    // Opens the lid once more, so that the release has an open lid to close.
    layer->onObjectMoved(object, near);
    EXPECT_TRUE(layer->onObjectReleased(object, near));
    EXPECT_FALSE(layer->getDustBox()->isOpen());
}

} // namespace
