/*
 * Tests the hub's bottom menu bar: which buttons it has for the player's progress and presents,
 * how they line up, and what a touch does. A bar takes its buttons from the player data when it is
 * created, so the tests clear stages or add presents first and build a new bar to see the effect;
 * a present that comes later shows after the login callback. Touches go to the listener first, and
 * then the bar opens the popups that are its own, such as the pen and menu ones.
 */
#include "select/HomeMenuLayer.h"

#include "pen/shop/PenSelectPopup.h"
#include "player/data/UserDataManager.h"
#include "player/present/PresentData.h"
#include "tests/select/HubFixture.h"
#include "ui/menu/Button.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <vector>

namespace {

class HomeMenuLayerTest : public select_test::HubFixture {
protected:
    void clearStoryStages(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Twelve stages make one group: count 12 clears (0, 0) to (0, 11), and a thirteenth
            // would be (1, 0).
            manager->setLevelCleared(stage::Information(i / 12, i % 12));
        }
    }

    void addPresent(const char* id)
    {
        rapidjson::Document json;
        json.Parse((std::string(R"({"id":")") + id + R"(","item_pack":{"type":1,"amount":5}})").c_str());
        manager->addPresent(PresentData::create(json));
    }

    HomeMenuLayer* makeBar(LevelSelect::Mode mode = LevelSelect::STAGE_SELECT)
    {
        HomeMenuLayer* bar = HomeMenuLayer::create(mode);
        scene->addChild(bar);
        return bar;
    }

    static Button* button(HomeMenuLayer* bar, HomeMenuLayer::ButtonType type)
    {
        // Gives null when the bar has no child with the tag, which is how a test sees that a
        // button was not made at all.
        return dynamic_cast<Button*>(bar->getChildByTag(type));
    }

    // The visible buttons from the right edge leftwards, each checked to stand edge to edge.
    static std::vector<int> rowFromTheRight(HomeMenuLayer* bar)
    {
        std::vector<int> row;
        // Walks leftwards: a visible button whose right edge is within half a point of rightEdge
        // joins the row, and its left edge becomes the next rightEdge. From 1100, a button 80 wide
        // moves the edge to 1020. A hole ends the row, as no button then matches, so a gap shows
        // up as a row that is too short.
        float rightEdge = bar->getContentSize().width - HomeMenuLayer::BUTTON_RIGHT_MARGIN;
        for (int slot = 0; slot < 5; ++slot) {
            for (int tag = HomeMenuLayer::PRESENT; tag <= HomeMenuLayer::MENU; ++tag) {
                Button* candidate = button(bar, static_cast<HomeMenuLayer::ButtonType>(tag));
                if (candidate != nullptr && candidate->isVisible() &&
                    std::abs(candidate->getBoundingBox().getMaxX() - rightEdge) < 0.5f) {
                    row.push_back(tag);
                    rightEdge = candidate->getBoundingBox().getMinX();
                    break;
                }
            }
        }
        return row;
    }
};

TEST_F(HomeMenuLayerTest, ButtonsStandEdgeToEdgeFromTheRightWithoutHoles)
{
    using B = HomeMenuLayer;
    struct Case {
        int cleared;
        bool present;
        std::vector<int> row;
    };
    // Cleared stages carry over from case to case, so the counts must not fall. 11 and 12 stand on
    // both sides of the step at which the make button appears.
    for (const Case& c : {
             Case {1, false, {B::MENU, B::SHARE, B::PEN}},
             Case {11, true, {B::MENU, B::SHARE, B::PEN, B::PRESENT}},
             Case {12, false, {B::MENU, B::MAKE, B::SHARE, B::PEN}},
             Case {12, true, {B::MENU, B::MAKE, B::SHARE, B::PEN, B::PRESENT}},
         }) {
        SCOPED_TRACE(::testing::Message() << c.cleared << " cleared, present " << c.present);
        clearStoryStages(c.cleared);
        if (c.present) {
            addPresent("gift");
        }
        HomeMenuLayer* bar = makeBar();
        EXPECT_EQ(rowFromTheRight(bar), c.row);
        EXPECT_EQ(button(bar, B::MAKE) != nullptr, c.cleared >= 12) << "a beginner has no make button";
        EXPECT_FLOAT_EQ(bar->getContentSize().height, B::HEIGHT);
        Button* menu = button(bar, B::MENU);
        EXPECT_FLOAT_EQ(menu->getBoundingBox().getMinY(), B::BUTTON_BOTTOM_MARGIN);
        bar->removeFromParent();
        // Received presents leave the next case without any.
        for (PresentData* present : manager->getUserData()->getPresents()) {
            present->setReceived(true);
        }
    }
}

TEST_F(HomeMenuLayerTest, DuringTheTutorialNothingReactsAndOnlyTheLogoLooksNormal)
{
    HomeMenuLayer* bar = makeBar();
    Button* logo = button(bar, HomeMenuLayer::LOGO);
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->isEnabled());
    // The logo is disabled like the others but keeps the full opacity, so enabled state and look
    // have to be checked separately.
    EXPECT_EQ(logo->getOpacity(), Button::ENABLED_OPACITY);
    for (int tag : {HomeMenuLayer::PEN, HomeMenuLayer::SHARE, HomeMenuLayer::MENU}) {
        Button* other = button(bar, static_cast<HomeMenuLayer::ButtonType>(tag));
        EXPECT_FALSE(other->isEnabled()) << tag;
        EXPECT_EQ(other->getOpacity(), Button::DISABLED_OPACITY) << tag;
    }

    clearStoryStages(1);
    HomeMenuLayer* after = makeBar();
    EXPECT_TRUE(button(after, HomeMenuLayer::LOGO)->isEnabled());
    EXPECT_TRUE(button(after, HomeMenuLayer::PEN)->isEnabled());
}

TEST_F(HomeMenuLayerTest, TheListenerHearsEveryButtonBeforeTheBarOpensItsOwnPopups)
{
    clearStoryStages(12);
    HomeMenuLayer* bar = makeBar();
    auto* listener = HomeMenuLayer::EventListener::create();
    std::vector<HomeMenuLayer::ButtonType> heard;
    // Taken inside the callback: 0 for the pen button, although one popup is open after the touch,
    // proves that the listener was called first.
    std::vector<std::size_t> popupsWhenHeard;
    listener->onMenuButtonTouched = [&](HomeMenuLayer::ButtonType type) {
        heard.push_back(type);
        popupsWhenHeard.push_back(popups()->getOpenedPopupCount());
    };
    bar->setEventListener(listener);

    bar->onButtonTouched(button(bar, HomeMenuLayer::SHARE));
    bar->onButtonTouched(button(bar, HomeMenuLayer::LOGO));
    bar->onButtonTouched(button(bar, HomeMenuLayer::MAKE));
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u) << "share, logo and make are the hub's";

    bar->onButtonTouched(button(bar, HomeMenuLayer::PEN));
    ASSERT_EQ(popups()->getOpenedPopupCount(), 1u);
    EXPECT_NE(topPopup<PenSelectPopup>(), nullptr);
    EXPECT_EQ(heard,
              (std::vector<HomeMenuLayer::ButtonType> {HomeMenuLayer::SHARE, HomeMenuLayer::LOGO, HomeMenuLayer::MAKE,
                                                       HomeMenuLayer::PEN}));
    EXPECT_EQ(popupsWhenHeard.back(), 0u);

    bar->setEventListener(nullptr);
    bar->onButtonTouched(button(bar, HomeMenuLayer::MENU));
    // The pen popup from above is still open, so the menu makes it two.
    EXPECT_EQ(popups()->getOpenedPopupCount(), 2u) << "no listener: the menu still opens";
}

TEST_F(HomeMenuLayerTest, TheMakeButtonWobblesForSixteenSecondsExceptOverOneBuildersStages)
{
    // Without twelve cleared stages neither bar would have a make button to look at.
    clearStoryStages(12);
    Button* wobbling = button(makeBar(LevelSelect::AREA_SELECT), HomeMenuLayer::MAKE);
    Button* still = button(makeBar(LevelSelect::BUILDER_STAGES), HomeMenuLayer::MAKE);
    EXPECT_EQ(still->getNumberOfRunningActions(), 0u);
    // At 60 frames a second this runs 954 + 1 = 955 frames, just short of the 960 that make
    // sixteen seconds; the 13 frames below go past them.
    runFor(15.9f);
    EXPECT_EQ(wobbling->getNumberOfRunningActions(), 1u);
    runFor(0.2f);
    EXPECT_EQ(wobbling->getNumberOfRunningActions(), 0u);
    // The wobble must end in the neutral pose, or the button would stay tilted or resized.
    EXPECT_FLOAT_EQ(wobbling->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(wobbling->getRotation(), 0.0f);
}

TEST_F(HomeMenuLayerTest, ALoginThatBringsAPresentAddsItsButtonAtTheLeftEnd)
{
    clearStoryStages(12);
    HomeMenuLayer* bar = makeBar();
    ASSERT_FALSE(bar->getPresentButton()->isVisible());
    // The pen button is the left end of the row until the present button joins, and it must not
    // shift when that happens.
    const float penX = button(bar, HomeMenuLayer::PEN)->getPositionX();

    addPresent("gift");
    // Called directly in place of a real login; the bar looks for presents again here, having been
    // built when there were none.
    bar->didFinishLogin();
    EXPECT_TRUE(bar->getPresentButton()->isVisible());
    EXPECT_FLOAT_EQ(button(bar, HomeMenuLayer::PEN)->getPositionX(), penX);
    EXPECT_EQ(rowFromTheRight(bar).back(), HomeMenuLayer::PRESENT);
}

} // namespace
