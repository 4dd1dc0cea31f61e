/*
 * Plays the whole visit of a coin box: slide in, count, pulse, slide out, callback, removal.
 * showCoinGetAnimation makes a new box on each call and hands it one action sequence, so the layer
 * keeps no record of running animations and overlapping calls show separate boxes. The box arrives
 * showing the old amount and starts to count only after it has come to rest.
 */
#include "player/coin/SlideInCoinBoxLayer.h"

#include "core/PointUtils.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/Repeat.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "player/coin/CoinLayerSize.h"

#include <new>

using zf::core::PointUtils;

namespace {

constexpr int BOX_Z_ORDER = 100;

platform::EaseAction* easedMove(float duration, const platform::Vec2& position)
{
    return platform::EaseAction::create(platform::MoveTo::create(duration, position), platform::EaseCurve::QuadraticIn);
}

} // namespace

SlideInCoinBoxLayer* SlideInCoinBoxLayer::create(SizeType sizeType)
{
    auto* layer = new (std::nothrow) SlideInCoinBoxLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithSizeType(sizeType));
}

bool SlideInCoinBoxLayer::initWithSizeType(SizeType sizeType)
{
    if (!Layer::init()) {
        return false;
    }
    setContentSize(coin_layer::sizeFor(sizeType));
    return true;
}

void SlideInCoinBoxLayer::showCoinGetAnimation(int from, int to, SlideInCoinBox::Type type, const Callback& callback)
{
    SlideInCoinBox* box = SlideInCoinBox::create(from);
    if (box == nullptr) {
        // Without a box the callback runs at once, before this method returns, so a caller waiting
        // for it is not left hanging.
        if (callback) {
            callback(this);
        }
        return;
    }
    const PointUtils::Margin margin(0.0f, 20.0f);
    const platform::Vec2 start =
        PointUtils::pointToParent(box, this, PointUtils::HPos::OUTSIDE_LEFT, PointUtils::VPos::TOP, margin);
    box->setPosition(start);
    addChild(box, BOX_Z_ORDER);
    const platform::Vec2 shown =
        PointUtils::pointToParent(box, this, PointUtils::HPos::LEFT, PointUtils::VPos::TOP, margin);

    auto* pulse =
        platform::Sequence::create(platform::ScaleTo::create(0.1f, 1.3f), platform::ScaleTo::create(0.1f, 1.0f));
    // CALM takes 0.5 + 1.1 + 2 * 0.2 + 0.8 + 0.3 = 3.1 s, and five pulses make it 3.7 s; changing
    // a step changes the times promised in the header. The callback comes before RemoveSelf, so
    // the box is still there while it runs.
    box->runAction(platform::Sequence::create(
        easedMove(0.5f, shown), platform::DelayTime::create(1.1f),
        platform::CallFunc::create([box, from, to, type] { box->updateCoin(from, to, type); }),
        platform::Repeat::create(pulse, type == SlideInCoinBox::CALM ? 2 : 5), platform::DelayTime::create(0.8f),
        easedMove(0.3f, start), platform::CallFunc::create([this, callback] {
            if (callback) {
                callback(this);
            }
        }),
        platform::RemoveSelf::create(true)));
}
