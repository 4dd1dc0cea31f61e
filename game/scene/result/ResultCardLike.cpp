/*
 * Shows the like state of the user stage by the colour of its icon, while the text stays the same.
 * The starting colour follows the like flag in the stage's remote information; without stage data
 * it is grey.
 */
#include "game/scene/result/ResultCardLike.h"

#include "game/scene/StageData.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <new>

const platform::Color3B ResultCardLike::ACTIVE_COLOR {62, 183, 232};

ResultCardLike* ResultCardLike::create(StageData* stageData)
{
    auto* card = new (std::nothrow) ResultCardLike();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStage(stageData, LIKE));
}

void ResultCardLike::setActivated(bool activated)
{
    auto* icon = dynamic_cast<platform::Sprite*>(getIconNode());
    // A call with false is ignored, so a blue icon never goes back to grey here.
    if (activated && icon != nullptr) {
        icon->setColor(ACTIVE_COLOR);
    }
}

platform::Node* ResultCardLike::getIcon() const
{
    platform::Sprite* icon = createIconSprite("result_like.png");
    const bool liked = getStageData() != nullptr && getStageData()->getRemoteInformation().like;
    icon->setColor(liked ? ACTIVE_COLOR : TEXT_GREY);
    return icon;
}

platform::Node* ResultCardLike::getContents() const
{
    return createTextLabel("GAME_RESULT_LIKE");
}
