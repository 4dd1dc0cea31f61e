/*
 * Builds a shape-file object that keeps its proportions, because each two-factor scale is reduced
 * to one factor before the base class sees it.
 */
#include "game/system/object/PESquareWrappedNode.h"

#include <algorithm>
#include <new>

PESquareWrappedNode* PESquareWrappedNode::create(const std::string& textureName, const std::string& bodyName,
                                                 bool dynamic)
{
    auto* node = new (std::nothrow) PESquareWrappedNode();
    return platform::autoreleaseIfInitialized(node,
                                              node != nullptr && node->initWithNames(textureName, bodyName, dynamic));
}

void PESquareWrappedNode::setScale(float scaleX, float scaleY)
{
    // Factors 1 and 2 both become 2.
    const float scale = std::max(scaleX, scaleY);
    PEWrappedNode::setScale(scale, scale);
}
