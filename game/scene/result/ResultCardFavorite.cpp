/*
 * Shows whether the user stage is a favourite through the colour of the icon and the wording
 * beside it. The first look comes from the favourite flag in the stage's remote information, and
 * later changes arrive through setActivated, which alters only the look and leaves that flag as it
 * was. Both paths share the same two helpers, so the states cannot drift apart.
 */
#include "game/scene/result/ResultCardFavorite.h"

#include "app/common/LocalizeManager.h"
#include "game/scene/StageData.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <new>

const platform::Color3B ResultCardFavorite::ACTIVE_COLOR {254, 210, 0};

ResultCardFavorite* ResultCardFavorite::create(StageData* stageData)
{
    auto* card = new (std::nothrow) ResultCardFavorite();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStage(stageData, FAVORITE));
}

void ResultCardFavorite::setActivated(bool activated)
{
    if (auto* icon = dynamic_cast<platform::Sprite*>(getIconNode())) {
        icon->setColor(iconColor(activated));
    }
    if (auto* label = dynamic_cast<platform::Label*>(getContentsNode())) {
        label->setString(LocalizeManager::getInstance()->localize(textKey(activated)));
        // The two texts can differ in width, so the row is lined up again after each change.
        alignRow();
    }
}

platform::Node* ResultCardFavorite::getIcon() const
{
    platform::Sprite* icon = createIconSprite("result_favorite.png");
    icon->setColor(iconColor(getStageData() != nullptr && getStageData()->getRemoteInformation().favorite));
    return icon;
}

platform::Node* ResultCardFavorite::getContents() const
{
    return createTextLabel(textKey(getStageData() != nullptr && getStageData()->getRemoteInformation().favorite));
}

const char* ResultCardFavorite::textKey(bool activated)
{
    return activated ? "GAME_RESULT_UNFAVORITE" : "GAME_RESULT_FAVORITE";
}

platform::Color3B ResultCardFavorite::iconColor(bool activated)
{
    return activated ? ACTIVE_COLOR : TEXT_GREY;
}
