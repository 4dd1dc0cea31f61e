// The in-play menu through real touches: its two modes, the retry tap, the long press
// that gives up, and the row of extra buttons.
#include "game/scene/GameMenuLayer.h"
#include "game/scene/LetterBoxLayer.h"
#include "game/scene/LinedNodeTable.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/PlayFixture.h"

#include "app/common/WindowUtil.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/ui/Menu.h"
#include "ui/menu/Button.h"
#include "ui/menu/RetryButton.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = GameMenuLayer::ButtonType;

namespace {

// Opens a menu in a window of chosen height and records what the menu reports, so the tests can
// touch the screen and then compare the list of reports.
class GameMenuLayerTest : public PlayFixture {
protected:
    GameMenuLayer* openMenu(float windowHeight)
    {
        openWindow(windowHeight);
        platform::Scene* scene = runPlainScene();
        // The window must be open before this line, because the menu's layout is given the
        // difference in size that belongs to that window. The callback writes into the fixture,
        // which outlives the menu.
        GameMenuLayer* menu = GameMenuLayer::create(WindowUtil::getDiffSize().height,
                                                    [this](GameMenuLayer*, Type type) { reported.push_back(type); });
        scene->addChild(menu, 3);
        runFrames(1);
        return menu;
    }

    // Touches are aimed at the button as drawn, so they follow it in either mode.
    platform::Vec2 retryPoint(GameMenuLayer* menu) const { return test_support::drawnCentre(menu->getRetryButton()); }
    static float leftOf(platform::Node* node) { return test_support::drawnBox(node).getMinX(); }
    static float rightOf(platform::Node* node) { return test_support::drawnBox(node).getMaxX(); }

    std::vector<Type> reported;
};

TEST_F(GameMenuLayerTest, TallWindowsGetTheHeaderModeAndTheStageSizeStaysPlain)
{
    struct Case {
        float windowHeight;
        bool header;
        platform::Color3B buttonColor;
    };
    // The 740 window is taller than the stage but still gets no header: its bars would be just 50
    // high, against 106 at 852.
    for (const Case& c :
         {Case {852.0f, true, platform::Color3B::WHITE}, Case {640.0f, false, GameMenuLayer::BUTTON_GREY},
          Case {740.0f, false, GameMenuLayer::BUTTON_GREY}}) {
        SCOPED_TRACE(c.windowHeight);
        GameMenuLayer* menu = openMenu(c.windowHeight);
        EXPECT_EQ(menu->isHeaderMode(), c.header);
        EXPECT_EQ(menu->getRetryButton()->getColor(), c.buttonColor);
        EXPECT_EQ(menu->getMenu()->getChildByTag(Type::BACK)->getColor(), c.buttonColor);
        // Back in the top-left corner and retry in the top-right corner of the window.
        platform::Node* back = menu->getMenu()->getChildByTag(Type::BACK);
        // Measured on the drawn box, so scaling and anchors of the node do not matter.
        const platform::Rect backBox = test_support::drawnBox(back);
        EXPECT_FLOAT_EQ(backBox.getMinX(), 20.0f);
        EXPECT_FLOAT_EQ(backBox.getMaxY(), c.windowHeight - 8.0f);
        EXPECT_FLOAT_EQ(test_support::drawnBox(menu->getRetryButton()).getMaxX(), 1136.0f - 20.0f);

        std::vector<platform::LayerColor*> bars;
        for (platform::Node* child : menu->getChildren()) {
            // The bars are grandchildren of the menu, inside the letter box layer, so the search
            // goes down two levels.
            if (auto* letterBox = dynamic_cast<LetterBoxLayer*>(child)) {
                for (platform::Node* bar : letterBox->getChildren()) {
                    if (auto* colour = dynamic_cast<platform::LayerColor*>(bar)) {
                        bars.push_back(colour);
                    }
                }
            }
        }
        if (c.header) {
            ASSERT_EQ(bars.size(), 2u);
            for (platform::LayerColor* bar : bars) {
                EXPECT_EQ(bar->getColor(), platform::Color3B::BLACK);
                // The window exceeds the stage by 852 - 640 = 212, split evenly between top and
                // bottom.
                EXPECT_FLOAT_EQ(bar->getContentSize().height, 106.0f);
                EXPECT_FLOAT_EQ(bar->getContentSize().width, 1136.0f);
            }
            // The top bar comes first among the children; its lower edge is at 746, where the
            // stage area ends.
            EXPECT_FLOAT_EQ(bars[0]->convertToWorldSpace({0, 0}).y, 852.0f - 106.0f);
            EXPECT_FLOAT_EQ(bars[1]->convertToWorldSpace({0, 0}).y, 0.0f);
            ASSERT_NE(menu->getHeaderLogo(), nullptr);
            EXPECT_FLOAT_EQ(test_support::drawnBox(menu->getHeaderLogo()).getMaxY(), 852.0f - 10.0f);
        } else {
            EXPECT_THAT(bars, IsEmpty());
            EXPECT_EQ(menu->getHeaderLogo(), nullptr);
        }
        // gtest calls these once per test, so the loop renews the window and scene by hand. The
        // last SetUp is matched by gtest's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(GameMenuLayerTest, ARetryTapReportsOnceAndSwitchesTheMenuOff)
{
    GameMenuLayer* menu = openMenu(640.0f);
    // With giving up allowed, a short tap must still count as a retry.
    menu->enable(Type::GIVE_UP);
    tap(retryPoint(menu));
    // The first tap has switched the menu off, so this one must not add a second report.
    tap(retryPoint(menu));
    EXPECT_THAT(reported, ElementsAre(Type::RETRY));
    EXPECT_FALSE(menu->getMenu()->isEnabled());
}

TEST_F(GameMenuLayerTest, TheLongPressGivesUpOnlyWhenHeldThroughTheSkull)
{
    GameMenuLayer* menu = openMenu(640.0f);
    menu->enable(Type::GIVE_UP);

    touch(platform::TouchPhase::BEGAN, retryPoint(menu));
    // 30 frames are 0.5 s, past the 0.2 s that turn the touch into a long press.
    runFrames(30);
    ASSERT_NE(menu->getSkull(), nullptr);
    EXPECT_FLOAT_EQ(test_support::drawnBox(menu->getSkull()).getMaxY(), 640.0f - 20.0f);
    runFrames(30);
    touch(platform::TouchPhase::ENDED, retryPoint(menu));
    runFrames(1);
    // Released after 1 s of the 2.2 s needed, the press counts as neither a give-up nor a retry,
    // and the menu stays usable.
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_EQ(menu->getSkull(), nullptr);
    EXPECT_TRUE(menu->getMenu()->isEnabled());

    // 0.2 s to the long press, then the skull's 2.0 s; a frame of slack for the action's first step.
    hold(retryPoint(menu), 134);
    // The 134 frames cover 12 for the long press and 120 for the skull, with two to spare.
    EXPECT_THAT(reported, ElementsAre(Type::GIVE_UP));
    EXPECT_EQ(menu->getSkull(), nullptr);
    EXPECT_FALSE(menu->getMenu()->isEnabled());
}

TEST_F(GameMenuLayerTest, WithoutGiveUpAHeldRetryIsATap)
{
    GameMenuLayer* menu = openMenu(640.0f);
    // Longer than the 134 frames that give up in the test above, so what differs is the missing
    // enable call.
    hold(retryPoint(menu), 150);
    EXPECT_THAT(reported, ElementsAre(Type::RETRY));
    EXPECT_EQ(menu->getSkull(), nullptr);
}

TEST_F(GameMenuLayerTest, TheRowGrowsLeftAndClosesItsGaps)
{
    GameMenuLayer* menu = openMenu(852.0f);
    menu->enableHintButton();
    menu->setPenTrialButton(0);
    // The second call replaces the first button instead of adding another; a count of 3 also
    // leaves it disabled, while 0 makes it an offer that can be tapped.
    menu->setPenTrialButton(3);
    platform::Node* hint = menu->getMenu()->getChildByTag(Type::HINT);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getColor(), platform::Color3B::WHITE);

    int trialNodes = 0;
    for (platform::Node* child : menu->getMenu()->getChildren()) {
        trialNodes += child->getTag() == Type::PEN_TRIAL ? 1 : 0;
    }
    EXPECT_EQ(trialNodes, 1);
    auto* trial = dynamic_cast<Button*>(menu->getMenu()->getChildByTag(Type::PEN_TRIAL));
    ASSERT_NE(trial, nullptr);
    EXPECT_FALSE(trial->isEnabled());
    // The row is listed from right to left, starting with the retry button that stays in the
    // corner.
    EXPECT_EQ(menu->getRow()->getManagedNodes(), (std::vector<platform::Node*> {menu->getRetryButton(), hint, trial}));
    // Each button abuts the one on its right.
    EXPECT_FLOAT_EQ(rightOf(hint), leftOf(menu->getRetryButton()));
    EXPECT_FLOAT_EQ(rightOf(trial), leftOf(hint));

    menu->disable(Type::HINT);
    EXPECT_FALSE(menu->isEnabled(Type::HINT));
    EXPECT_FALSE(menu->hasButton(Type::HINT));
    // Places the remaining buttons at once, so the closed gap can be measured without running
    // frames.
    menu->getRow()->recalculateNodesPosition();
    EXPECT_FLOAT_EQ(rightOf(trial), leftOf(menu->getRetryButton()));

    // No node for give-up or an absent hint: nothing changes.
    menu->enable(Type::GIVE_UP);
    menu->disable(Type::GIVE_UP);
    menu->disable(Type::HINT);
    EXPECT_TRUE(menu->isEnabled(Type::GIVE_UP));
    // Retry and pen trial are left. Disabling the give-up had no button to remove, which is why it
    // still reads as enabled above.
    EXPECT_EQ(menu->getRow()->getManagedNodes().size(), 2u);

    tap(test_support::drawnCentre(trial));
    EXPECT_THAT(reported, IsEmpty());
    menu->setPenTrialButton(0);
    // Looked up again by tag, because setting the count has replaced the button that trial points
    // to.
    tapOn(menu->getMenu()->getChildByTag(Type::PEN_TRIAL));
    EXPECT_THAT(reported, ElementsAre(Type::PEN_TRIAL));
}

TEST_F(GameMenuLayerTest, TheTableListsWhatWasPushed)
{
    LinedNodeTable* table = LinedNodeTable::create();
    platform::Node* node = platform::Node::create();
    table->pushManagedNode(nullptr);
    EXPECT_THAT(table->getManagedNodes(), IsEmpty());
    table->pushManagedNode(node);
    table->pushManagedNode(node);
    EXPECT_EQ(table->getManagedNodes().size(), 2u);
    // One call removes both entries of the node pushed twice, and the null push before left no
    // entry.
    table->removeManagedNode(node);
    EXPECT_THAT(table->getManagedNodes(), IsEmpty());
}

} // namespace
