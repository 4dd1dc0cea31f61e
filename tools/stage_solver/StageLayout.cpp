/*
 * Reads a built level into plain boxes and answers questions about them. One walk over the node
 * tree puts a node's box into at most one of the lists, and the queries then work on these lists
 * without going back to the level. A layout is therefore a snapshot: taken after some frames of
 * play, it shows the pieces where they lie by then.
 */
#include "tools/stage_solver/StageLayout.h"

#include "game/system/Ball.h"
#include "game/system/ContactCategories.h"
#include "game/system/Level.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/line/UserLineView.h"
#include "game/system/object/CantTouchArea.h"
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

using platform::Rect;
using platform::Vec2;

namespace {

// A ball this far over a top or less rests on it.
constexpr float RESTING_GAP = 6.0f;

// The node's box in the space of the level, which has no parent offset of its own.
Rect boxInLevel(const platform::Node* node, const platform::Node* level)
{
    const platform::Size size = node->getContentSize();
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    // All four corners are converted because a node may be turned: a 100 x 20 piece at a right
    // angle gives a box of 20 x 100.
    for (const Vec2& corner :
         {Vec2(0.0f, 0.0f), Vec2(size.width, 0.0f), Vec2(0.0f, size.height), Vec2(size.width, size.height)}) {
        const Vec2 point = level->convertToNodeSpace(node->convertToWorldSpace(corner));
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    return {left, bottom, right - left, top - bottom};
}

void collect(const platform::Node* node, Level* level, StageLayout* layout)
{
    // The return also skips the children, so nothing attached to a ball or a drawn line is taken
    // for a piece of the stage.
    if (dynamic_cast<const Ball*>(node) != nullptr || dynamic_cast<const UserLineView*>(node) != nullptr) {
        return;
    }
    // Tested before the body, so an area that has one is not listed as a solid too.
    if (dynamic_cast<const CantTouchArea*>(node) != nullptr) {
        layout->noDrawAreas.push_back(boxInLevel(node, level));
        return;
    }
    if (const platform::PhysicsBody* body = node->getPhysicsBody()) {
        const Rect box = boxInLevel(node, level);
        const auto category = static_cast<std::uint32_t>(body->getCategoryBitmask());
        // A body may be static now and still be due to move at the start; it must not pass for a
        // lasting ledge.
        const bool startsMoving = level->getStartDynamicNodes().contains(const_cast<platform::Node*>(node));
        // Comes first, so a switch that moves is listed as a switch alone.
        if (category & PhysicsUtil::enumToBitmask({ContactCategories::Switch})) {
            layout->switches.push_back(box);
        } else if (body->isDynamic() || startsMoving) {
            layout->movables.push_back(box);
        } else {
            layout->solids.push_back(box);
        }
    }
    // Children are visited even below a node with a body, so a piece built of several bodies gives
    // several boxes.
    for (const platform::Node* child : node->getChildren()) {
        collect(child, level, layout);
    }
}

} // namespace

StageLayout StageLayout::of(Level* level)
{
    StageLayout layout;
    // The level needs at least one ball here. With just one, blue and pink are the same point.
    const std::vector<Ball*>& balls = level->getBalls();
    layout.blue = balls.front()->getPosition();
    layout.pink = balls.back()->getPosition();
    for (const platform::Node* child : level->getChildren()) {
        collect(child, level, &layout);
    }
    return layout;
}

Vec2 StageLayout::inDrawableSpan(const Vec2& point)
{
    return {std::clamp(point.x, LEFT, RIGHT), std::clamp(point.y, BOTTOM, TOP)};
}

std::optional<Rect> StageLayout::ledgeUnder(const Vec2& ball) const
{
    std::optional<Rect> ledge;
    for (const Rect& solid : solids) {
        // For a ball whose lowest point is at 100, a top at 105 counts as under it and one at 107
        // does not.
        const bool under = solid.getMinX() <= ball.x && ball.x <= solid.getMaxX() &&
            solid.getMaxY() <= ball.y - Ball::RADIUS + RESTING_GAP;
        if (under && (!ledge || solid.getMaxY() > ledge->getMaxY())) {
            ledge = solid;
        }
    }
    return ledge;
}

bool StageLayout::drawable(const Vec2& point) const
{
    // Without no-draw areas every point is drawable.
    return std::none_of(noDrawAreas.begin(), noDrawAreas.end(),
                        [&point](const Rect& area) { return area.containsPoint(point); });
}
