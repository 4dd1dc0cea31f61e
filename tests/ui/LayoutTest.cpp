/*
 * Checks the sizes and positions that VerticalMenu, HorizontalMenu and AlignedNode give their
 * children. The nodes are built without a scene, and expected values are sums of item sizes and
 * margins, read through top, left and centreX. Much of it concerns when a layout runs: adding and
 * removing trigger one, while a changed alignment waits for the next.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/ui/MenuItem.h"
#include "ui/AlignedNode.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/VerticalMenu.h"
#include <gtest/gtest.h>

using namespace platform;
using HPos = zf::core::PointUtils::HPos;
using VPos = zf::core::PointUtils::VPos;

namespace {

MenuItem* itemOfSize(float width, float height)
{
    MenuItem* item = MenuItem::create();
    item->setContentSize(Size(width, height));
    return item;
}

Node* nodeOfSize(float width, float height)
{
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

// Edges in the parent's space.
float top(const Node* node)
{
    // Takes the anchor into account, so it holds wherever the anchor is: height 70, anchor 0.5 and
    // y 175 give 210. Scale is not included.
    return node->getPositionY() + (1 - node->getAnchorPoint().y) * node->getContentSize().height;
}
float left(const Node* node)
{
    return node->getPositionX() - node->getAnchorPoint().x * node->getContentSize().width;
}
float centreX(const Node* node)
{
    return left(node) + node->getContentSize().width / 2;
}

class LayoutTest : public ::testing::Test {
protected:
    // No frame runs in these tests to empty the pool, so the nodes made by create are released
    // here.
    void TearDown() override { AutoreleasePool::getInstance().drain(); }
};

TEST_F(LayoutTest, VerticalMenuStacksItemsDownwardsOneMarginApart)
{
    VerticalMenu* menu = VerticalMenu::create(10);
    MenuItem* first = itemOfSize(260, 70);
    MenuItem* second = itemOfSize(260, 70);
    MenuItem* third = itemOfSize(200, 50);
    for (MenuItem* item : {first, second, third}) {
        menu->add(item);
    }
    // The height is 70 + 10 + 70 + 10 + 50 = 210 and the width that of the widest item. Tops go
    // down from there by height plus margin: 210, 130, 50.
    EXPECT_EQ(menu->getContentSize(), Size(260, 210));
    EXPECT_FLOAT_EQ(top(first), 210);
    EXPECT_FLOAT_EQ(top(second), 130);
    EXPECT_FLOAT_EQ(top(third), 50);
    EXPECT_FLOAT_EQ(centreX(third), 130);
    EXPECT_EQ(menu->getChildren().at(2), third);

    // Left-aligned on the next layout; removal re-lays out, also for an unlisted item.
    menu->setHPos(HPos::LEFT);
    // Still centred at 260 / 2, because setHPos alone moves nothing.
    EXPECT_FLOAT_EQ(centreX(third), 130);
    MenuItem* stranger = itemOfSize(10, 10);
    // addChild bypasses the menu's own list, yet remove must still detach the item and run the
    // layout that applies LEFT.
    menu->addChild(stranger);
    menu->remove(stranger);
    EXPECT_EQ(stranger->getParent(), nullptr);
    EXPECT_FLOAT_EQ(left(third), 0);

    menu->remove(second);
    EXPECT_EQ(menu->getContentSize(), Size(260, 130));
    EXPECT_FLOAT_EQ(top(third), 50);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(LayoutTest, MenusDropEveryEntryOfAnItemAndMeasureEmptyAsMinusTheMargin)
{
    VerticalMenu* column = VerticalMenu::create(10);
    MenuItem* twice = itemOfSize(100, 40);
    column->add(twice);
    column->add(twice);
    column->remove(twice);
    // One remove drops both entries. With n items there are n - 1 margins, so none gives -1 * 10.
    EXPECT_EQ(column->getContentSize(), Size(0, -10));

    HorizontalMenu* row = HorizontalMenu::create(10);
    row->align();
    EXPECT_EQ(row->getContentSize(), Size(-10, 0));
}

TEST_F(LayoutTest, HorizontalMenuLinesItemsUpLeftToRight)
{
    HorizontalMenu* menu = HorizontalMenu::create(20);
    MenuItem* first = itemOfSize(100, 70);
    MenuItem* second = itemOfSize(50, 30);
    menu->setVPos(VPos::TOP);
    menu->add(first);
    menu->add(second);
    EXPECT_EQ(menu->getContentSize(), Size(170, 70));
    EXPECT_FLOAT_EQ(left(first), 0);
    EXPECT_FLOAT_EQ(left(second), 120);
    EXPECT_FLOAT_EQ(top(second), 70);
}

TEST_F(LayoutTest, AlignedNodeLaysOutOnAddRemoveAndMarginChanges)
{
    AlignedNode* row = AlignedNode::create(AlignedNode::ROW, 10);
    EXPECT_EQ(row->getContentSize(), Size(0, 0));
    row->align();
    EXPECT_EQ(row->getContentSize(), Size(-10, 0));
    row->setVPos(VPos::TOP);
    Node* tall = nodeOfSize(40, 80);
    Node* low = nodeOfSize(30, 20);
    row->addChild(tall);
    row->addChild(low);
    EXPECT_EQ(row->getContentSize(), Size(80, 80));
    EXPECT_FLOAT_EQ(top(tall), 80);
    EXPECT_FLOAT_EQ(top(low), 80);
    EXPECT_FLOAT_EQ(left(low), 50);

    // The other adding forms do not lay out; the next layout includes the child.
    Node* late = nodeOfSize(10, 10);
    row->addChild(late, 1);
    EXPECT_EQ(row->getContentSize(), Size(80, 80));
    // A layout here would take in the late child and widen the row, so the unchanged size shows
    // that none ran.
    row->setMargin(10); // equal: nothing
    EXPECT_EQ(row->getContentSize(), Size(80, 80));
    row->setMargin(5);
    // 40 + 5 + 30 + 5 + 10 = 90, now with the late child, which starts at 80.
    EXPECT_EQ(row->getContentSize(), Size(90, 80));
    EXPECT_FLOAT_EQ(left(late), 80);
    row->removeChild(tall, true);
    EXPECT_EQ(row->getContentSize(), Size(45, 20));
    EXPECT_FLOAT_EQ(left(low), 0);
}

TEST_F(LayoutTest, AlignedColumnTakesItsHorizontalPositionAtTheNextLayout)
{
    AlignedNode* column = AlignedNode::create(AlignedNode::COLUMN, 4);
    Node* wide = nodeOfSize(100, 30);
    Node* narrow = nodeOfSize(40, 30);
    narrow->setScale(0.5f); // measured scaled
    column->addChild(wide);
    column->addChild(narrow);
    // At half scale the narrow node counts as 20 x 15: the height is 30 + 4 + 15 = 49, and its
    // centred x is (100 - 20) / 2 = 40. Right-aligned it becomes 100 - 20 = 80.
    EXPECT_EQ(column->getContentSize(), Size(100, 49));
    EXPECT_FLOAT_EQ(narrow->getPositionX(), 40);
    column->setHPos(HPos::RIGHT);
    EXPECT_FLOAT_EQ(narrow->getPositionX(), 40);
    column->align();
    EXPECT_FLOAT_EQ(narrow->getPositionX(), 80);
    EXPECT_FLOAT_EQ(narrow->getPositionY(), 0);
}

} // namespace
