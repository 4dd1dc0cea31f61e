/*
 * Supplies the icon and text of the share card. It keeps the base class's canShow, so neither
 * network nor recorder state holds it back.
 */
#include "game/scene/result/ResultCardShare.h"

#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <new>

ResultCardShare* ResultCardShare::create(StageData* stageData)
{
    auto* card = new (std::nothrow) ResultCardShare();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStage(stageData, SHARE));
}

platform::Node* ResultCardShare::getIcon() const
{
    return createIconSprite("result_share_android.png");
}

platform::Node* ResultCardShare::getContents() const
{
    return createTextLabel("GAME_RESULT_SHARE_IMAGE");
}
