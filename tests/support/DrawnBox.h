#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

namespace test_support {

// The design-space rectangle a node covers as it is drawn.
inline platform::Rect drawnBox(const platform::Node* node)
{
    const platform::Vec2 origin = node->convertToWorldSpace({0, 0});
    const platform::Vec2 corner =
        node->convertToWorldSpace(platform::Vec2(node->getContentSize().width, node->getContentSize().height));
    return {origin.x, origin.y, corner.x - origin.x, corner.y - origin.y};
}

// Where a finger touches the node: the middle of its drawn box.
inline platform::Vec2 drawnCentre(const platform::Node* node)
{
    const platform::Rect box = drawnBox(node);
    return {box.getMidX(), box.getMidY()};
}

// Whether `inner` lies wholly inside `outer`, edges allowed to touch.
inline bool liesInside(const platform::Rect& inner, const platform::Rect& outer)
{
    constexpr float SLACK = 0.5f;
    return inner.getMinX() >= outer.getMinX() - SLACK && inner.getMaxX() <= outer.getMaxX() + SLACK &&
        inner.getMinY() >= outer.getMinY() - SLACK && inner.getMaxY() <= outer.getMaxY() + SLACK;
}

} // namespace test_support
