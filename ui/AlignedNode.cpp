/*
 * Lays children out in child order, each placed against the one before it. Adding, removing or a
 * changed margin leads to align, which first measures the children and sets the node's size, then
 * positions them. Nothing here reacts to a child resized later; align must then be called again.
 */
#include "ui/AlignedNode.h"

#include "ui/menu/MenuLayout.h"

#include <algorithm>

using namespace platform;
using menu_layout::scaledSize;
using zf::core::PointUtils;

AlignedNode* AlignedNode::create(Direction direction, int margin)
{
    auto* node = new AlignedNode();
    return autoreleaseIfInitialized(node, node->initWithDirection(direction, margin));
}

bool AlignedNode::initWithDirection(Direction direction, int margin)
{
    if (!Node::init()) {
        return false;
    }
    _direction = direction;
    _margin = static_cast<float>(margin);
    return true;
}

void AlignedNode::setMargin(float margin)
{
    if (margin == _margin) {
        return;
    }
    _margin = margin;
    align();
}

void AlignedNode::addChild(Node* child)
{
    Node::addChild(child);
    align();
}

void AlignedNode::removeChild(Node* child, bool cleanup)
{
    Node::removeChild(child, cleanup);
    align();
}

void AlignedNode::align()
{
    const bool row = _direction == ROW;
    // Starts one margin short because each child adds a margin before its size. Three children 50
    // wide with margin 10 give -10 + 3 * 60 = 170, which is 150 plus two gaps.
    float along = -_margin;
    float across = 0;
    for (Node* child : getChildren()) {
        const Size size = scaledSize(child);
        along += _margin + (row ? size.width : size.height);
        across = std::max(across, row ? size.height : size.width);
    }
    setContentSize(row ? Size(along, across) : Size(across, along));

    Node* previous = nullptr;
    for (Node* child : getChildren()) {
        if (previous == nullptr) {
            // Only the first child is placed against this node, so the size must already be set. A
            // row uses just _vpos and a column just _hpos.
            child->setPosition(row ? PointUtils::pointToParent(child, this, PointUtils::HPos::LEFT, _vpos)
                                   : PointUtils::pointToParent(child, this, _hpos, PointUtils::VPos::TOP));
        } else if (row) {
            child->setPosition(PointUtils::pointToSibling(child, previous, PointUtils::HPos::OUTSIDE_RIGHT, _vpos,
                                                          PointUtils::Margin(_margin, 0)));
        } else {
            child->setPosition(PointUtils::pointToSibling(child, previous, _hpos, PointUtils::VPos::OUTSIDE_BOTTOM,
                                                          PointUtils::Margin(0, _margin)));
        }
        previous = child;
    }
}
