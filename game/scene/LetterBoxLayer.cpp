/*
 * Lays two black bars across the full width of a layer, each placed against its edge by its own
 * size; if either bar cannot be made, the whole setup fails.
 */
#include "game/scene/LetterBoxLayer.h"

#include "core/PointUtils.h"
#include "platform/render/LayerColor.h"

#include <new>

using zf::core::PointUtils;

LetterBoxLayer* LetterBoxLayer::create(float barHeight)
{
    auto* layer = new (std::nothrow) LetterBoxLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithBarHeight(barHeight));
}

bool LetterBoxLayer::initWithBarHeight(float barHeight)
{
    if (!Layer::init()) {
        return false;
    }
    // Opacity and colour are passed down to the bars, so fading the layer fades both together.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (PointUtils::VPos edge : {PointUtils::VPos::TOP, PointUtils::VPos::BOTTOM}) {
        platform::LayerColor* bar =
            platform::LayerColor::create(platform::Color4B::BLACK, getContentSize().width, barHeight);
        if (bar == nullptr) {
            return false;
        }
        bar->setPosition(PointUtils::pointToParent(bar, this, PointUtils::HPos::CENTER, edge));
        addChild(bar);
    }
    return true;
}
