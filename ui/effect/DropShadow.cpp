/*
 * Attaches a stretched shadow sprite to a given node, sized from that node's content size at
 * creation. A later resize of the node does not carry over.
 */
#include "ui/effect/DropShadow.h"

#include "platform/base/Ref.h"

#include <new>

using namespace platform;

DropShadow* DropShadow::create(Node* node)
{
    auto* shadow = new (std::nothrow) DropShadow();
    return autoreleaseIfInitialized(shadow, shadow != nullptr && shadow->initWithNode(node));
}

bool DropShadow::initWithNode(Node* node)
{
    // 40-unit corners stay as drawn; only the middle stretches.
    if (node == nullptr || !initWithSpriteFrameName("ui_dropshadow.png", Rect(40, 40, 44, 44))) {
        return false;
    }
    // Changed only after the sprite has loaded, so a failure leaves the node as it was.
    node->setCascadeOpacityEnabled(true);
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    const Size& size = node->getContentSize();
    // A 100 x 60 node gets a 144 x 104 shadow, shifted by -22 to overhang equally.
    setPreferredSize(Size(size.width + 2 * SPREAD, size.height + 2 * SPREAD));
    setPosition(Vec2(-SPREAD, -SPREAD));
    node->addChild(this, 0);
    return true;
}
