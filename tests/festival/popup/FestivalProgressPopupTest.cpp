/*
 * Checks the popup that lines up a festival's clear-count rewards: where it opens, how each reward
 * is drawn, what the counter says and how scrolling moves the middle. open() builds a pack with
 * rewards due at 1, 3, 5, 8 and 12 clears and shows the popup for a given number of clears. The
 * table has two blank cells at each end, so the first of the five rewards sits at index 2 and the
 * last at index 6.
 */
#include "festival/popup/FestivalProgressPopup.h"
#include "festival/data/FestivalPresentData.h"
#include "festival/popup/FestivalProgressTableViewCell.h"
#include "platform/text/Label.h"
#include "player/present/ItemPackSprite.h"
#include "tests/festival/FestivalFixture.h"
#include "ui/effect/GrayScaleShader.h"
#include "ui/table/PKTableView.h"

#include <cmath>
#include <string>

using festival_test::FestivalFixture;

namespace {

// Each amount is ten times its clear count, so the reward due at 5 clears gives 50. The text
// starts as "[", of length 1, so a comma is added from the second entry on, and an empty list
// yields "[]".
std::string rewards(std::initializer_list<int> counts)
{
    std::string json = "[";
    for (int count : counts) {
        json += std::string(json.size() > 1 ? "," : "") + R"({"item_pack":{"type":1,"amount":)" +
            std::to_string(count * 10) + R"(},"condition":{"clear_count":)" + std::to_string(count) + "}}";
    }
    return json + "]";
}

class FestivalProgressPopupTest : public FestivalFixture {
protected:
    FestivalProgressPopup* open(int cleared)
    {
        FestivalProgressPopup* popup = FestivalProgressPopup::create(
            packOf(game_service::FestivalRoutes::pack({"12"}, rewards({1, 3, 5, 8, 12}))), cleared);
        // The fatal ASSERT macros need a function returning void, so a helper that returns the
        // popup can use only EXPECT.
        EXPECT_NE(popup, nullptr);
        PopupManager::getInstance()->open(popup, nullptr);
        runFor(0.6f);
        return popup;
    }

    // The cast passes null through, so the caller's null check covers a missing cell as well as
    // one of another type.
    static FestivalProgressTableViewCell* cellOf(FestivalProgressPopup* popup, int index)
    {
        return dynamic_cast<FestivalProgressTableViewCell*>(popup->getTable()->cellAtIndex(index));
    }

    static ItemPackSprite* pictureOf(FestivalProgressTableViewCell* cell)
    {
        return childOf<ItemPackSprite>(cell->getContent());
    }
};

TEST_F(FestivalProgressPopupTest, ItOpensOnTheFirstRewardNotReachedWithReachedOnesStampedAndLaterOnesGrey)
{
    // Four clears have reached the rewards due at 1 and 3, at indices 2 and 3. The one due at 5
    // comes next, so the popup opens on index 4 with "4 / 5".
    FestivalProgressPopup* popup = open(4);
    EXPECT_EQ(popup->getCurrentIndex(), 4);
    EXPECT_EQ(popup->getCounterLabel()->getString(), "4 / 5");
    const struct {
        int index;
        FestivalProgressTableViewCell::Type type;
    } cells[] = {{2, FestivalProgressTableViewCell::REACHED},
                 {3, FestivalProgressTableViewCell::REACHED},
                 {4, FestivalProgressTableViewCell::NEXT},
                 {5, FestivalProgressTableViewCell::LATER},
                 {6, FestivalProgressTableViewCell::LATER}};
    for (const auto& c : cells) {
        popup->scrollToIdx(c.index);
        runFor(0.5f);
        FestivalProgressTableViewCell* cell = cellOf(popup, c.index);
        ASSERT_NE(cell, nullptr) << c.index;
        EXPECT_EQ(cell->getType(), c.type) << c.index;
        ItemPackSprite* picture = pictureOf(cell);
        ASSERT_NE(picture, nullptr) << c.index;
        EXPECT_EQ(picture->getAmountLabel()->isVisible(), c.type != FestivalProgressTableViewCell::REACHED);
        EXPECT_EQ(picture->getGLProgram() == GrayScaleShader::getShaderProgram(),
                  c.type == FestivalProgressTableViewCell::LATER);
        if (c.type == FestivalProgressTableViewCell::NEXT) {
            EXPECT_EQ(picture->getAmountLabel()->getColor(), platform::Color3B(235, 200, 9));
        }
    }
}

TEST_F(FestivalProgressPopupTest, TheCounterFollowsTheMiddleRewardAndSideRewardsShrink)
{
    FestivalProgressPopup* popup = open(4);
    // The count is capped at what the middle reward asks for: four clears against the reward due
    // at 3 read "3 / 3", not "4 / 3".
    popup->setCurrentIndex(3);
    EXPECT_EQ(popup->getCounterLabel()->getString(), "3 / 3");
    popup->setCurrentIndex(6);
    EXPECT_EQ(popup->getCounterLabel()->getString(), "4 / 12");
    popup->setCurrentIndex(1);
    EXPECT_EQ(popup->getCounterLabel()->getString(), "4 / 12") << "an empty cell changes nothing";
    // The expression fits a straight fall from full size at distance 55 to 0.6 at 110: at 80, 30
    // of the 55 points are left, giving about 0.818. The sign of the distance is ignored, and
    // beyond the range the scale stays at 0.6 or 1.
    EXPECT_NEAR(FestivalProgressPopup::scaleAtDistance(80.0f), 0.6f + 0.4f * 30.0f / 55.0f, 1e-5);
    EXPECT_NEAR(FestivalProgressPopup::scaleAtDistance(80.0f), 0.818f, 1e-3);
    EXPECT_FLOAT_EQ(FestivalProgressPopup::scaleAtDistance(-200.0f), 0.6f);
    EXPECT_FLOAT_EQ(FestivalProgressPopup::scaleAtDistance(40.0f), 1.0f);

    // Both offsets lie far outside the content. The middle index must stop at the first and last
    // rewards, 2 and 6, and not land on a blank cell.
    popup->getTable()->setContentOffset(platform::Vec2(1000.0f, 0.0f));
    EXPECT_EQ(popup->getCurrentIndex(), 2) << "dragged past the start, the first reward stays in the middle";
    popup->getTable()->setContentOffset(platform::Vec2(-5000.0f, 0.0f));
    EXPECT_EQ(popup->getCurrentIndex(), 6);
}

TEST_F(FestivalProgressPopupTest, AllReachedOpensOnTheLastAndNoRewardsKeepTheCounterAtZero)
{
    EXPECT_EQ(open(12)->getCounterLabel()->getString(), "12 / 12");
    PopupManager::getInstance()->closeAll();
    // This popup is never opened, so its counter has to be right as soon as create returns.
    FestivalProgressPopup* empty =
        FestivalProgressPopup::create(packOf(game_service::FestivalRoutes::pack({"1"}, "[]")), 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getCounterLabel()->getString(), "0 / 0");
    // With no rewards, just the two blank cells at each end remain.
    EXPECT_EQ(empty->numberOfCellsInTableView(empty->getTable()), 4);
}

} // namespace
