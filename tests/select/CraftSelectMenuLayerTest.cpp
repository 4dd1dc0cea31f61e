/*
 * Tests the bar that holds the add and delete buttons of the craft stage selection: which buttons
 * show, where the delete button stands and how touches reach the listener. The fixture builds a
 * bar in the running scene and counts the listener's calls. The delete button rests in the add
 * button's place and moves to its left when both are shown. Animated changes need frames to run
 * before their end state can be checked, while the others hold at once.
 */
#include "select/CraftSelectMenuLayer.h"

#include "tests/select/CardFixture.h"
#include "ui/menu/Button.h"

#include <gtest/gtest.h>

namespace {

class CraftSelectMenuLayerTest : public select_test::CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        listener = CraftSelectMenuLayer::EventListener::create();
        listener->onAddButtonTouched = [this] { ++adds; };
        listener->onDeleteButtonTouched = [this] { ++deletes; };
        bar = CraftSelectMenuLayer::create(listener);
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
        add = bar->getAddButton();
        remove = bar->getDeleteButton();
        // The delete button's resting place is compared with this, so it is read before a test
        // calls show or hide.
        home = add->getPosition();
    }

    // Right edge 10 points left of the add button's left edge, centred on it.
    platform::Vec2 leftOfAdd() const
    {
        const platform::Rect addBox = add->getBoundingBox();
        const platform::Size size = remove->getContentSize();
        // Positions are centres here, hence the half width: with the add button's left edge at
        // 1000, a gap of 10 and a width of 80, the centre is at 1000 - 10 - 40 = 950.
        return platform::Vec2(addBox.getMinX() - CraftSelectMenuLayer::DELETE_BUTTON_GAP - size.width * 0.5f,
                              addBox.getMidY());
    }

    static void expectActive(Button* button, bool active)
    {
        EXPECT_EQ(button->isVisible(), active);
        EXPECT_EQ(button->isEnabled(), active);
    }

    static void expectAt(const platform::Node* node, const platform::Vec2& where)
    {
        EXPECT_NEAR(node->getPositionX(), where.x, 0.01f);
        EXPECT_NEAR(node->getPositionY(), where.y, 0.01f);
    }

    CraftSelectMenuLayer::EventListener* listener = nullptr;
    CraftSelectMenuLayer* bar = nullptr;
    Button* add = nullptr;
    Button* remove = nullptr;
    platform::Vec2 home;
    int adds = 0;
    int deletes = 0;
};

TEST_F(CraftSelectMenuLayerTest, ShowPicksTheButtonsOfItsBitsAndOnlyBothMovesTheDeleteButton)
{
    expectActive(add, false);
    expectActive(remove, false);
    EXPECT_NEAR(add->getBoundingBox().getMaxX(), bar->getContentSize().width - 20.0f, 0.01f);
    EXPECT_NEAR(add->getBoundingBox().getMinY(), -10.0f, 0.01f);
    expectAt(remove, home);

    bar->show(CraftSelectMenuLayer::DELETE);
    EXPECT_TRUE(bar->isVisible());
    expectActive(add, false);
    expectActive(remove, true);
    expectAt(remove, home);

    bar->show(CraftSelectMenuLayer::ADD | CraftSelectMenuLayer::DELETE);
    expectActive(add, true);
    expectActive(remove, true);
    expectAt(remove, leftOfAdd());

    bar->show(CraftSelectMenuLayer::ADD);
    expectActive(add, true);
    expectActive(remove, false);
    // Showing only the add button hides the delete button but leaves it where the previous call
    // put it; hide() below is what brings it home.
    expectAt(remove, leftOfAdd());

    bar->hide();
    EXPECT_FALSE(bar->isVisible());
    expectActive(add, false);
    expectActive(remove, false);
    expectAt(remove, home);
}

TEST_F(CraftSelectMenuLayerTest, TheDeleteButtonTurnsOutFromUnderTheAddButtonAndReactsOnlyOnArrival)
{
    bar->show(CraftSelectMenuLayer::ADD);
    bar->showDeleteButton(true);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FLOAT_EQ(remove->getRotation(), 180.0f);
    // 0.15 s runs 9 + 1 = 10 frames, which is still within the turn; the 0.2 s below adds 13 more
    // and gets past its end.
    runFor(0.15f);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_GT(remove->getRotation(), 0.0f);
    runFor(0.2f);
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_NEAR(remove->getRotation(), 0.0f, 0.01f);
    EXPECT_EQ(remove->getOpacity(), 255);
    expectAt(remove, leftOfAdd());

    bar->hideDeleteButton(true);
    EXPECT_FALSE(remove->isEnabled()) << "disabled from the start of its exit";
    runFor(0.35f);
    expectActive(remove, false);
    expectAt(remove, home);
}

TEST_F(CraftSelectMenuLayerTest, WithoutAnimationTheDeleteButtonComesBackAtOnceWhereItWas)
{
    bar->show(CraftSelectMenuLayer::ADD | CraftSelectMenuLayer::DELETE);
    bar->hideDeleteButton(false);
    expectActive(remove, false);
    bar->showDeleteButton(false);
    expectActive(remove, true);
    expectAt(remove, leftOfAdd());
    EXPECT_FLOAT_EQ(remove->getRotation(), 0.0f);
    EXPECT_EQ(remove->getOpacity(), 255);
}

TEST_F(CraftSelectMenuLayerTest, TouchesReachTheListenerByTag)
{
    bar->show(CraftSelectMenuLayer::ADD | CraftSelectMenuLayer::DELETE);
    bar->onButtonTouched(add);
    bar->onButtonTouched(remove);
    bar->onButtonTouched(remove);
    // The bar itself is a sender whose tag is neither button's, so both counts must stay as they
    // are.
    bar->onButtonTouched(bar);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(deletes, 2);

    // A listener may leave a callback empty, and the touch must then pass without a call.
    listener->onDeleteButtonTouched = nullptr;
    bar->onButtonTouched(remove);
    EXPECT_EQ(deletes, 2);
}

} // namespace
