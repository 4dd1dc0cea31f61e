/*
 * Draws a random bonus tier and plays the coin animation in a scene. The layers live in a struct
 * the caller keeps, so one call creates them and later calls find them there. The player's balance
 * is not changed here; the caller passes the starting total and books the gain itself.
 */
#include "game/scene/result/CoinBonus.h"

#include "core/PointUtils.h"
#include "core/RandEngine.h"
#include "player/coin/CoinDropLayer.h"
#include "player/coin/SlideInCoinBox.h"
#include "player/coin/SlideInCoinBoxLayer.h"

using zf::core::PointUtils;

int CoinBonus::randomCoinAmount()
{
    return tierOfDraw(zf::core::RandEngine::SharedEngine.rand(0, 9));
}

int CoinBonus::tierOfDraw(int draw)
{
    if (draw <= 6) {
        return 0;
    }
    return draw <= 8 ? 1 : 2;
}

void CoinBonus::showCoinAnimation(platform::Node* scene, Layers& layers, int from, int amount,
                                  const std::function<void(SlideInCoinBoxLayer*)>& callback)
{
    const auto addCentred = [scene](platform::Node* layer, int zOrder) {
        layer->setPosition(PointUtils::pointToParent(layer, scene, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        scene->addChild(layer, zOrder);
    };
    // A failed creation leaves the pointer null, so the next call tries again and this one goes on
    // without the layer.
    if (layers.shower == nullptr && (layers.shower = CoinDropLayer::create(CoinDropLayer::LEVEL)) != nullptr) {
        addCentred(layers.shower, layers.showerZOrder);
    }
    if (layers.box == nullptr && (layers.box = SlideInCoinBoxLayer::create(SlideInCoinBoxLayer::LEVEL)) != nullptr) {
        addCentred(layers.box, layers.boxZOrder);
    }
    if (layers.box != nullptr) {
        layers.box->showCoinGetAnimation(from, from + amount, SlideInCoinBox::LIVELY, callback);
    }
    if (layers.shower != nullptr) {
        layers.shower->dropCoins(amount);
    }
}
