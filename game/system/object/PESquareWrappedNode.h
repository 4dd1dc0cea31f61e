#pragma once

#include "game/system/object/PEWrappedNode.h"

// A shape-file object that only scales uniformly, by the larger factor.
class PESquareWrappedNode : public PEWrappedNode {
public:
    static PESquareWrappedNode* create(const std::string& textureName, const std::string& bodyName, bool dynamic);

    using PEWrappedNode::setScale;
    void setScale(float scaleX, float scaleY) override;

private:
    PESquareWrappedNode() = default;
};
