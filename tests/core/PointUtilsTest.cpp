/*
 * Pins the positions PointUtils computes for a node placed against a parent or a sibling, with and
 * without margins. The table tests run all 25 pairs of horizontal and vertical kinds through
 * expectEveryKind, and the rest check single calls. Results are positions of the node's anchor, so
 * the same edge gives different numbers for different anchors. The y axis points up, so TOP has
 * the larger y.
 */
#include "core/PointUtils.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

using platform::Node;
using platform::Size;
using platform::Vec2;
using zf::core::PointUtils;
using HPos = PointUtils::HPos;
using VPos = PointUtils::VPos;
using Margin = PointUtils::Margin;

namespace {

// The order is part of the tables: column h of Expected::x belongs to ALL_H[h], running left to
// right, and ALL_V runs top to bottom.
constexpr HPos ALL_H[] = {HPos::OUTSIDE_LEFT, HPos::LEFT, HPos::CENTER, HPos::RIGHT, HPos::OUTSIDE_RIGHT};
constexpr VPos ALL_V[] = {VPos::OUTSIDE_TOP, VPos::TOP, VPos::CENTER, VPos::BOTTOM, VPos::OUTSIDE_BOTTOM};

class PointUtilsTest : public ::testing::Test {
protected:
    // The tests never release their nodes, so the pool is drained after each one to keep
    // autoreleased objects from piling up.
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }

    // The position (7, 9) when none is given is easy to recognise: a coordinate that a call leaves
    // alone shows up as 7 or 9.
    static Node* node(const Size& size, const Vec2& anchor, const Vec2& position = Vec2(7, 9))
    {
        Node* n = Node::create();
        n->setContentSize(size);
        n->setAnchorPoint(anchor);
        n->setPosition(position);
        return n;
    }
};

// Expected x per HPos and y per VPos, in the order of ALL_H and ALL_V.
struct Expected {
    const char* what;
    float x[5];
    float y[5];
};

// A null margin selects the overloads without a margin argument, so both sets of overloads go
// through the same tables. The h and v in a failure message are indexes into ALL_H and ALL_V.
void expectEveryKind(const Expected& expected, Node* subject, Node* reference, bool sibling,
                     const Margin* margin = nullptr)
{
    for (int h = 0; h < 5; ++h) {
        for (int v = 0; v < 5; ++v) {
            Vec2 point;
            if (margin == nullptr) {
                point = sibling ? PointUtils::pointToSibling(subject, reference, ALL_H[h], ALL_V[v])
                                : PointUtils::pointToParent(subject, reference, ALL_H[h], ALL_V[v]);
            } else {
                point = sibling ? PointUtils::pointToSibling(subject, reference, ALL_H[h], ALL_V[v], *margin)
                                : PointUtils::pointToParent(subject, reference, ALL_H[h], ALL_V[v], *margin);
            }
            EXPECT_FLOAT_EQ(point.x, expected.x[h]) << expected.what << " h" << h;
            EXPECT_FLOAT_EQ(point.y, expected.y[v]) << expected.what << " v" << v;
        }
    }
}

TEST_F(PointUtilsTest, ParentPlacementForEveryKind)
{
    // The parent's own position of (1000, 1000) must not show in any result: children are placed
    // in the parent's space, which runs from 0 to 400 and 0 to 300.
    Node* parent = node(Size(400, 300), Vec2(0.5f, 0.5f), Vec2(1000, 1000));
    struct Case {
        Expected expected;
        Node* subject;
    };
    // With the anchor ignored the position is the bottom-left corner, so RIGHT is 400 - 100 = 300
    // and CENTER is 200 - 50 = 150.
    Node* ignoring = node(Size(100, 50), Vec2(0.5f, 0.5f));
    ignoring->setIgnoreAnchorPointForPosition(true);
    // 50 x 25 at scale 2 covers 100 x 50, so its row equals that of the unscaled centred node.
    Node* scaled = node(Size(50, 25), Vec2(0.5f, 0.5f));
    scaled->setScale(2.0f);
    // In the first row the half width is 50: RIGHT puts the right edge on 400, so x is 350, and
    // OUTSIDE_RIGHT puts the left edge there, so x is 450.
    const Case cases[] = {
        {{"centred anchor", {-50, 50, 200, 350, 450}, {325, 275, 150, 25, -25}}, node(Size(100, 50), Vec2(0.5f, 0.5f))},
        {{"anchor ignored", {-100, 0, 150, 300, 400}, {300, 250, 125, 0, -50}}, ignoring},
        {{"scaled by two", {-50, 50, 200, 350, 450}, {325, 275, 150, 25, -25}}, scaled},
        // Anchor at the bottom-right corner: the position is that corner.
        {{"corner anchor", {0, 20, 210, 400, 420}, {300, 290, 145, 0, -10}}, node(Size(20, 10), Vec2(1, 0))},
    };
    for (const Case& c : cases) {
        expectEveryKind(c.expected, c.subject, parent, false);
    }
}

TEST_F(PointUtilsTest, SiblingPlacementForEveryKind)
{
    struct Case {
        Expected expected;
        Node* subject;
        Node* sibling;
    };
    // In the first row LEFT aligns the left edges, 75 + 10 = 85, and OUTSIDE_LEFT puts the node's
    // right edge on 75, so x is 65. In the second, LEFT is 100 + 20 = 120 because the position is
    // the node's right edge.
    const Case cases[] = {
        // Sibling spans x 75..125, y 75..125; node 20 x 20 centred on its position.
        {{"centred anchors", {65, 85, 100, 115, 135}, {135, 115, 100, 85, 65}},
         node(Size(20, 20), Vec2(0.5f, 0.5f)),
         node(Size(50, 50), Vec2(0.5f, 0.5f), Vec2(100, 100))},
        // Sibling anchored top-left spans x 100..150, y 60..100; the node's position is
        // its bottom-right corner.
        {{"corner anchors", {100, 120, 135, 150, 170}, {100, 90, 75, 60, 50}},
         node(Size(20, 10), Vec2(1, 0)),
         node(Size(50, 40), Vec2(0, 1), Vec2(100, 100))},
    };
    for (const Case& c : cases) {
        expectEveryKind(c.expected, c.subject, c.sibling, true);
    }
    // Ignoring its anchor moves the sibling's span to x 100..150, so the node's centre lands at
    // 150 + 10 = 160 rather than 135.
    Node* ignoringSibling = node(Size(50, 50), Vec2(0.5f, 0.5f), Vec2(100, 100));
    ignoringSibling->setIgnoreAnchorPointForPosition(true);
    EXPECT_FLOAT_EQ(
        PointUtils::pointToSibling(node(Size(20, 20), Vec2(0.5f, 0.5f)), ignoringSibling, HPos::OUTSIDE_RIGHT).x, 160);
}

TEST_F(PointUtilsTest, MarginsMoveInsideKindsInwardsAndOutsideKindsOutwards)
{
    Node* parent = node(Size(400, 300), Vec2(0.5f, 0.5f));
    Node* subject = node(Size(100, 50), Vec2(0.5f, 0.5f));
    // One value sets the margin on both axes. LEFT goes from 50 to 60 and OUTSIDE_LEFT from -50 to
    // -60, while CENTER stays at 200.
    const Margin both(10);
    expectEveryKind({"parent margin 10", {-60, 60, 200, 340, 460}, {335, 265, 150, 35, -35}}, subject, parent, false,
                    &both);

    Node* sibling = node(Size(50, 50), Vec2(0.5f, 0.5f), Vec2(100, 100));
    // A negative margin reverses the direction: TOP would be 115 and rises to 120, and OUTSIDE_TOP
    // would be 135 and falls to 130.
    const Margin separate(4, -5);
    expectEveryKind({"sibling margin 4, -5", {61, 89, 100, 111, 139}, {130, 120, 100, 80, 70}},
                    node(Size(20, 20), Vec2(0.5f, 0.5f)), sibling, true, &separate);

    // RIGHT is an inside kind and subtracts, 1 - 3 = -2; OUTSIDE_TOP adds, 2 + 4 = 6.
    EXPECT_EQ(PointUtils::calcMargin(Vec2(1, 2), HPos::RIGHT, VPos::OUTSIDE_TOP, Margin(3, 4)), Vec2(-2, 6));
    // With one kind only that axis's part of the margin is used, so y stays 2 here and x stays 1
    // below.
    EXPECT_EQ(PointUtils::calcMargin(Vec2(1, 2), HPos::LEFT, Margin(3, 4)), Vec2(4, 2));
    EXPECT_EQ(PointUtils::calcMargin(Vec2(1, 2), VPos::TOP, Margin(3, 4)), Vec2(1, -2));
}

TEST_F(PointUtilsTest, ScrollViewsCountWithTheirViewSize)
{
    auto* scrollView = platform::ScrollView::create(Size(300, 200));
    // The content is made far taller than the view so that measuring from it would be obvious. The
    // view gives x = 600 - 50 = 550 and y = 400 - 25 = 375.
    scrollView->setContentSize(Size(300, 2000));
    scrollView->setScale(2.0f);
    Node* subject = node(Size(100, 50), Vec2(0.5f, 0.5f));
    EXPECT_EQ(PointUtils::pointToParent(subject, scrollView, HPos::RIGHT, VPos::TOP), Vec2(550, 375))
        << "measured from the scaled view, 600 x 400, not from the content";

    // As the placed node and as a sibling, anchored at its bottom-left.
    scrollView->setPosition(Vec2(10, 20));
    Node* parent = node(Size(1000, 1000), Vec2(0.5f, 0.5f));
    // The scroll view covers 600 x 400 from its bottom-left corner, so x is 1000 - 600 = 400 and y
    // is 1000 - 400 = 600.
    EXPECT_EQ(PointUtils::pointToParent(scrollView, parent, HPos::RIGHT, VPos::TOP), Vec2(400, 600));
    // At (10, 20) the scaled view ends at x 610 and y 420; half of the node's size is added to
    // each.
    EXPECT_EQ(PointUtils::pointToSibling(subject, scrollView, HPos::OUTSIDE_RIGHT, VPos::OUTSIDE_TOP), Vec2(660, 445));
}

TEST_F(PointUtilsTest, SingleKindFormsKeepTheOtherCoordinate)
{
    Node* parent = node(Size(400, 300), Vec2(0.5f, 0.5f));
    Node* sibling = node(Size(50, 50), Vec2(0.5f, 0.5f), Vec2(100, 100));
    Node* subject = node(Size(100, 50), Vec2(0.5f, 0.5f), Vec2(7, 9));
    EXPECT_EQ(PointUtils::pointToParent(subject, parent, HPos::RIGHT), Vec2(350, 9));
    EXPECT_EQ(PointUtils::pointToParent(subject, parent, VPos::TOP), Vec2(7, 275));
    EXPECT_EQ(PointUtils::pointToParent(subject, parent, HPos::RIGHT, Margin(10)), Vec2(340, 9));
    EXPECT_EQ(PointUtils::pointToParent(subject, parent, VPos::TOP, Margin(10)), Vec2(7, 265));
    // The node is wider than its sibling: its left edge on 75 puts the centre at 75 + 50 = 125.
    // BOTTOM gives 75 + 25 = 100.
    EXPECT_EQ(PointUtils::pointToSibling(subject, sibling, HPos::LEFT), Vec2(125, 9));
    EXPECT_EQ(PointUtils::pointToSibling(subject, sibling, VPos::BOTTOM), Vec2(7, 100));
    EXPECT_EQ(PointUtils::pointToSibling(subject, sibling, HPos::LEFT, Margin(10)), Vec2(135, 9));
    EXPECT_EQ(PointUtils::pointToSibling(subject, sibling, VPos::BOTTOM, Margin(10)), Vec2(7, 110));
}

TEST_F(PointUtilsTest, NullReferenceAndUnknownKindsLeaveThePosition)
{
    Node* subject = node(Size(100, 50), Vec2(0.5f, 0.5f), Vec2(7, 9));
    const Vec2 p(7, 9);
    // Without a reference the current position comes back as it is, and the margin is not added
    // either.
    EXPECT_EQ(PointUtils::pointToParent(subject, nullptr, HPos::RIGHT, VPos::TOP, Margin(10)), p);
    EXPECT_EQ(PointUtils::pointToParent(subject, nullptr, HPos::RIGHT, Margin(10)), p);
    EXPECT_EQ(PointUtils::pointToParent(subject, nullptr, VPos::TOP), p);
    EXPECT_EQ(PointUtils::pointToSibling(subject, nullptr, HPos::LEFT, VPos::BOTTOM, Margin(10)), p);
    EXPECT_EQ(PointUtils::pointToSibling(subject, nullptr, VPos::BOTTOM, Margin(10)), p);
    EXPECT_EQ(PointUtils::pointToSibling(subject, nullptr, HPos::LEFT), p);

    Node* parent = node(Size(400, 300), Vec2(0.5f, 0.5f));
    const auto badH = static_cast<HPos>(5);
    const auto badV = static_cast<VPos>(-1);
    EXPECT_EQ(PointUtils::pointToParent(subject, parent, badH, badV, Margin(10)), p);
    // The axes are resolved separately: the unknown horizontal kind keeps 7 while CENTER still
    // gives 300 / 2 = 150.
    EXPECT_EQ(PointUtils::pointToParent(subject, parent, badH, VPos::CENTER), Vec2(7, 150));
    EXPECT_EQ(PointUtils::calcMargin(Vec2(1, 2), badH, badV, Margin(10)), Vec2(1, 2));
}

TEST(PointUtilsAngles, DegreesAndRadiansInSinglePrecision)
{
    // Compared exactly, since 3.1415927f is the float nearest to pi; the 90 degree checks allow a
    // few units in the last place.
    EXPECT_EQ(zf::core::RADIAN(180.0f), 3.1415927f);
    EXPECT_EQ(zf::core::ANGLE(3.1415927f), 180.0f);
    EXPECT_FLOAT_EQ(zf::core::RADIAN(90.0f), 1.5707964f);
    EXPECT_FLOAT_EQ(zf::core::ANGLE(1.5707964f), 90.0f);
}

} // namespace
