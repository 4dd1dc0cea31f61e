/*
 * Supplies the coin card's icon and text, and lets the card be offered only while there is a
 * network and the ad manager can show a video.
 */
#include "game/scene/result/ResultCardCoin.h"

#include "core/web/NetworkManager.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "service/ads/AdManager.h"

#include <new>

ResultCardCoin* ResultCardCoin::create(StageData* stageData)
{
    auto* card = new (std::nothrow) ResultCardCoin();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStage(stageData, COIN));
}

bool ResultCardCoin::canShow() const
{
    // The network is checked first; with status 0 the ad manager is not asked.
    return zf::core::NetworkManager::getInstance()->getCurrentStatus() != 0 && AdManager::getInstance()->canShowVideo();
}

platform::Node* ResultCardCoin::getIcon() const
{
    return createIconSprite("result_coin.png");
}

platform::Node* ResultCardCoin::getContents() const
{
    return createTextLabel("GAME_RESULT_EARN_COIN");
}
