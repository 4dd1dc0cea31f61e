/*
 * Builds a node of the window's size that scales and turns about its middle while its position
 * places its bottom-left corner.
 */
#include "platform/scene/Layer.h"

#include "platform/scene/Director.h"

namespace platform {

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Layer* Layer::create()
{
    auto* layer = new (std::nothrow) Layer();
    return autoreleaseIfInitialized(layer, layer != nullptr && layer->init());
}

bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

} // namespace platform
