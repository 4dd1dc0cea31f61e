#pragma once

#include "core/PointUtils.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"

#include <vector>

namespace platform {
class Node;
}

// Lines nodes up one after another from a centre point: the first at the centre, each
// next one placed against the one before it. The nodes are neither retained nor released;
// whoever takes a node out of the scene graph takes it out of the table first.
class LinedNodeTable : public platform::Ref {
public:
    static LinedNodeTable* create();

    void setLineDirection(zf::core::PointUtils::HPos hpos, zf::core::PointUtils::VPos vpos)
    {
        _hpos = hpos;
        _vpos = vpos;
    }
    void setMargin(const zf::core::PointUtils::Margin& margin) { _margin = margin; }
    void setCenter(const platform::Vec2& center) { _center = center; }
    // A null node is ignored; a node pushed twice is listed twice.
    void pushManagedNode(platform::Node* node);
    // Removes every entry of the node.
    void removeManagedNode(platform::Node* node);
    void recalculateNodesPosition();
    const std::vector<platform::Node*>& getManagedNodes() const { return _nodes; }

private:
    LinedNodeTable() = default;

    zf::core::PointUtils::HPos _hpos = zf::core::PointUtils::HPos::CENTER;
    zf::core::PointUtils::VPos _vpos = zf::core::PointUtils::VPos::CENTER;
    zf::core::PointUtils::Margin _margin {0.0f};
    platform::Vec2 _center;
    std::vector<platform::Node*> _nodes;
};
