#include "craft/play/CraftStageShare.h"

#include "app/LocalizeManager.h"
#include "app/PopupManager.h"
#include "craft/play/CraftStageLink.h"
#include "game/scene/StageImageNode.h"
#include "platform/text/Label.h"
#include "player/UserDataManager.h"

namespace {
constexpr float PREVIEW_SCALE = 0.5f;
}

zf::core::ShareContent CraftStageShare::content(const std::string& textKey, const std::string& stageId)
{
    zf::core::ShareContent shared;
    shared.setText(LocalizeManager::getInstance()->localize(textKey));
    shared.setUrl(CraftStageLink::url(stageId));
    shared.setTags({"Plinkora", "Plinkora_Builder"});
    return shared;
}

void CraftStageShare::showStageSharePopup(const std::string& builderId, const std::string& stageId,
                                          const std::string& stageJson)
{
    const bool own = !builderId.empty() && builderId == UserDataManager::getInstance()->getId();
    StageImageNode* preview = StageImageNode::create(stageJson);
    if (preview != nullptr) {
        preview->setScale(PREVIEW_SCALE);
    }
    SharePopup* popup = SharePopup::create(content("SHARE_IMAGE_MADE_STAGE", stageId), preview, nullptr, false);
    if (popup == nullptr) {
        return;
    }
    popup->getTitleLabel()->setString(LocalizeManager::getInstance()->localize(
        own ? "SHARE_POPUP_TITLE_UPLOAD_SUCCESS" : "SHARE_POPUP_TITLE_OTHER_USER_STAGE"));
    PopupManager::getInstance()->open(popup, nullptr);
}
