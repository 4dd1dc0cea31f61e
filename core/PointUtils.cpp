/*
 * Computes where a node's position must be for its scaled box to line up with an edge or the
 * centre of a parent or sibling. The public overloads pass the requested axes as pointers, null
 * meaning that the axis keeps its current coordinate, together with the rule set for the reference
 * kind. The work then runs through place, which snapshots both nodes and applies one rule per
 * axis, and placeWithMargin, which shifts that result. No node is moved: the caller gets a point
 * and applies it.
 */
#include "core/PointUtils.h"

#include "platform/base/Size.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScrollView.h"

namespace zf {
namespace core {

using platform::Node;
using platform::Size;
using platform::Vec2;

namespace {

// A scroll view counts with the part it shows, not with its scrolled content.
const Size& unscaledSize(const Node* node)
{
    if (const auto* scrollView = dynamic_cast<const platform::ScrollView*>(node)) {
        return scrollView->getViewSize();
    }
    return node->getContentSize();
}

// What the placement rules read of a node: position, effective anchor and scaled size.
struct Placement {
    // A node that ignores its anchor is positioned by its bottom-left corner, so its anchor counts
    // as zero here. The values are a snapshot, and rotation plays no part in them.
    explicit Placement(const Node* node)
        : position(node->getPosition()),
          anchor(node->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : node->getAnchorPoint()),
          width(unscaledSize(node).width * node->getScaleX()), height(unscaledSize(node).height * node->getScaleY())
    {
    }
    Vec2 position;
    Vec2 anchor;
    float width;
    float height;
};

// The node's left edge lies at x - a * s, and each case solves that for x; only the parent's width
// is read, its left edge being 0. With a = 0.5, s = 40 and p = 200 the cases give, from
// OUTSIDE_LEFT to OUTSIDE_RIGHT, -20, 20, 100, 180 and 220.
void placeXInParent(const Placement& n, const Placement& parent, PointUtils::HPos hpos, float* x)
{
    const float a = n.anchor.x;
    const float s = n.width;
    const float p = parent.width;
    switch (hpos) {
    case PointUtils::HPos::OUTSIDE_LEFT:
        *x = a * s - s;
        break;
    case PointUtils::HPos::LEFT:
        *x = a * s;
        break;
    case PointUtils::HPos::CENTER:
        *x = (p - s) / 2 + a * s;
        break;
    case PointUtils::HPos::RIGHT:
        *x = p - (1 - a) * s;
        break;
    case PointUtils::HPos::OUTSIDE_RIGHT:
        *x = p - (1 - a) * s + s;
        break;
    }
}

// The y axis points up, so TOP works from the parent's height and BOTTOM from 0. With a = 0, s =
// 20 and p = 100, BOTTOM gives 0, CENTER 40, TOP 80, OUTSIDE_TOP 100 and OUTSIDE_BOTTOM -20.
void placeYInParent(const Placement& n, const Placement& parent, PointUtils::VPos vpos, float* y)
{
    const float a = n.anchor.y;
    const float s = n.height;
    const float p = parent.height;
    switch (vpos) {
    case PointUtils::VPos::OUTSIDE_TOP:
        *y = p - (1 - a) * s + s;
        break;
    case PointUtils::VPos::TOP:
        *y = p - (1 - a) * s;
        break;
    case PointUtils::VPos::CENTER:
        *y = (p - s) / 2 + a * s;
        break;
    case PointUtils::VPos::BOTTOM:
        *y = a * s;
        break;
    case PointUtils::VPos::OUTSIDE_BOTTOM:
        *y = a * s - s;
        break;
    }
}

void placeXBySibling(const Placement& n, const Placement& sibling, PointUtils::HPos hpos, float* x)
{
    const float a = n.anchor.x;
    const float s = n.width;
    const float q = sibling.position.x;
    const float b = sibling.anchor.x;
    const float w = sibling.width;
    switch (hpos) {
    case PointUtils::HPos::OUTSIDE_LEFT:
        *x = q - b * w + a * s - s;
        break;
    case PointUtils::HPos::LEFT:
        *x = q - b * w + a * s;
        break;
    // The first two terms give the sibling's centre; the last steps from the node's centre to its
    // anchor.
    case PointUtils::HPos::CENTER:
        *x = q - (b - 0.5f) * w + (a - 0.5f) * s;
        break;
    case PointUtils::HPos::RIGHT:
        *x = q - (b - 1) * w + (a - 1) * s;
        break;
    case PointUtils::HPos::OUTSIDE_RIGHT:
        *x = q - (b - 1) * w + (a - 1) * s + s;
        break;
    }
}

// The sibling spans q - b * h to q - (b - 1) * h, bottom to top. With q = 50, b = 0 and h = 40
// that is 50 to 90, and a node with a = 1 and s = 10 gets 90 for TOP, 100 for OUTSIDE_TOP, 75 for
// CENTER, 60 for BOTTOM and 50 for OUTSIDE_BOTTOM.
void placeYBySibling(const Placement& n, const Placement& sibling, PointUtils::VPos vpos, float* y)
{
    const float a = n.anchor.y;
    const float s = n.height;
    const float q = sibling.position.y;
    const float b = sibling.anchor.y;
    const float h = sibling.height;
    switch (vpos) {
    case PointUtils::VPos::OUTSIDE_TOP:
        *y = q - (b - 1) * h - (1 - a) * s + s;
        break;
    case PointUtils::VPos::TOP:
        *y = q - (b - 1) * h - (1 - a) * s;
        break;
    case PointUtils::VPos::CENTER:
        *y = q - (b - 0.5f) * h - (0.5f - a) * s;
        break;
    case PointUtils::VPos::BOTTOM:
        *y = q - b * h + a * s;
        break;
    case PointUtils::VPos::OUTSIDE_BOTTOM:
        *y = q - b * h + a * s - s;
        break;
    }
}

// A positive margin widens the gap to the edge that was aligned to: inside positions move inwards,
// outside ones further out. With margin 10, LEFT turns 20 into 30 and OUTSIDE_LEFT turns -20 into
// -30. A negative margin does the reverse, and CENTER ignores it.
float shiftX(float x, PointUtils::HPos hpos, float margin)
{
    switch (hpos) {
    case PointUtils::HPos::OUTSIDE_LEFT:
    case PointUtils::HPos::RIGHT:
        return x - margin;
    case PointUtils::HPos::LEFT:
    case PointUtils::HPos::OUTSIDE_RIGHT:
        return x + margin;
    case PointUtils::HPos::CENTER:
        break;
    }
    return x;
}

// Follows the same principle as shiftX with y pointing up, so TOP moves down and OUTSIDE_TOP moves
// up.
float shiftY(float y, PointUtils::VPos vpos, float margin)
{
    switch (vpos) {
    case PointUtils::VPos::OUTSIDE_TOP:
    case PointUtils::VPos::BOTTOM:
        return y + margin;
    case PointUtils::VPos::TOP:
    case PointUtils::VPos::OUTSIDE_BOTTOM:
        return y - margin;
    case PointUtils::VPos::CENTER:
        break;
    }
    return y;
}

// The two reference kinds, parent and sibling, differ only in their per-axis rules.
struct Rules {
    void (*placeX)(const Placement&, const Placement&, PointUtils::HPos, float*);
    void (*placeY)(const Placement&, const Placement&, PointUtils::VPos, float*);
};
constexpr Rules parentRules {placeXInParent, placeYInParent};
constexpr Rules siblingRules {placeXBySibling, placeYBySibling};

// A kind the rules do not know leaves that coordinate as it is.
Vec2 place(const Rules& rules, Node* node, Node* reference, const PointUtils::HPos* hpos, const PointUtils::VPos* vpos)
{
    // The node is read before any check, so it must not be null; only the reference may be.
    const Placement n(node);
    // Starting from the current position is what leaves an axis without a rule unchanged.
    Vec2 point = n.position;
    if (reference == nullptr) {
        return point;
    }
    const Placement r(reference);
    if (hpos != nullptr) {
        rules.placeX(n, r, *hpos, &point.x);
    }
    if (vpos != nullptr) {
        rules.placeY(n, r, *vpos, &point.y);
    }
    return point;
}

Vec2 placeWithMargin(const Rules& rules, Node* node, Node* reference, const PointUtils::HPos* hpos,
                     const PointUtils::VPos* vpos, const PointUtils::Margin& margin)
{
    Vec2 point = place(rules, node, reference, hpos, vpos);
    // Without a reference nothing was aligned, so the margin must not apply either; otherwise a
    // caller that sets the result each time would push the node further on every call.
    if (reference == nullptr) {
        return point;
    }
    if (hpos != nullptr) {
        point.x = shiftX(point.x, *hpos, margin.horizontal);
    }
    if (vpos != nullptr) {
        point.y = shiftY(point.y, *vpos, margin.vertical);
    }
    return point;
}

} // namespace

// Taking the addresses of the arguments is fine because the pointers are used only during this
// call.
Vec2 PointUtils::pointToParent(Node* node, Node* parent, const HPos& hpos, const VPos& vpos, const Margin& margin)
{
    return placeWithMargin(parentRules, node, parent, &hpos, &vpos, margin);
}

// With no vertical rule, margin.vertical is ignored and y stays the node's own.
Vec2 PointUtils::pointToParent(Node* node, Node* parent, const HPos& hpos, const Margin& margin)
{
    return placeWithMargin(parentRules, node, parent, &hpos, nullptr, margin);
}

Vec2 PointUtils::pointToParent(Node* node, Node* parent, const VPos& vpos, const Margin& margin)
{
    return placeWithMargin(parentRules, node, parent, nullptr, &vpos, margin);
}

Vec2 PointUtils::pointToParent(Node* node, Node* parent, const HPos& hpos, const VPos& vpos)
{
    return place(parentRules, node, parent, &hpos, &vpos);
}

Vec2 PointUtils::pointToParent(Node* node, Node* parent, const HPos& hpos)
{
    return place(parentRules, node, parent, &hpos, nullptr);
}

Vec2 PointUtils::pointToParent(Node* node, Node* parent, const VPos& vpos)
{
    return place(parentRules, node, parent, nullptr, &vpos);
}

// Node and sibling are expected to share a parent, since the result is in the sibling's coordinate
// space.
Vec2 PointUtils::pointToSibling(Node* node, Node* sibling, const HPos& hpos, const VPos& vpos, const Margin& margin)
{
    return placeWithMargin(siblingRules, node, sibling, &hpos, &vpos, margin);
}

Vec2 PointUtils::pointToSibling(Node* node, Node* sibling, const HPos& hpos, const Margin& margin)
{
    return placeWithMargin(siblingRules, node, sibling, &hpos, nullptr, margin);
}

Vec2 PointUtils::pointToSibling(Node* node, Node* sibling, const VPos& vpos, const Margin& margin)
{
    return placeWithMargin(siblingRules, node, sibling, nullptr, &vpos, margin);
}

Vec2 PointUtils::pointToSibling(Node* node, Node* sibling, const HPos& hpos, const VPos& vpos)
{
    return place(siblingRules, node, sibling, &hpos, &vpos);
}

Vec2 PointUtils::pointToSibling(Node* node, Node* sibling, const HPos& hpos)
{
    return place(siblingRules, node, sibling, &hpos, nullptr);
}

Vec2 PointUtils::pointToSibling(Node* node, Node* sibling, const VPos& vpos)
{
    return place(siblingRules, node, sibling, nullptr, &vpos);
}

// Applies only the margin step, to a point the caller already has. For a non-null reference,
// pointToParent or pointToSibling without a margin followed by this gives the same point as their
// margin overloads.
Vec2 PointUtils::calcMargin(Vec2 point, const HPos& hpos, const VPos& vpos, const Margin& margin)
{
    return Vec2(shiftX(point.x, hpos, margin.horizontal), shiftY(point.y, vpos, margin.vertical));
}

Vec2 PointUtils::calcMargin(Vec2 point, const HPos& hpos, const Margin& margin)
{
    return Vec2(shiftX(point.x, hpos, margin.horizontal), point.y);
}

Vec2 PointUtils::calcMargin(Vec2 point, const VPos& vpos, const Margin& margin)
{
    return Vec2(point.x, shiftY(point.y, vpos, margin.vertical));
}

} // namespace core
} // namespace zf
