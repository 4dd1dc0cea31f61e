/*
 * Fills one share content object with the text localized from the given key, the stage's link and
 * two fixed hashtags.
 */
#include "craft/play/CraftStageShare.h"

#include "app/LocalizeManager.h"
#include "service/ShareUtil.h"

zf::core::ShareContent CraftStageShare::content(const std::string& textKey, const std::string& stageId)
{
    zf::core::ShareContent shared;
    shared.setText(LocalizeManager::getInstance()->localize(textKey));
    shared.setUrl(ShareUtil::stageUrl(stageId));
    shared.setTags({ShareUtil::SHARE_HASHTAG, ShareUtil::SHARE_BUILDER_HASHTAG});
    return shared;
}
