/*
 * Builds the popup in two steps: the base initialises from the stage's structure, then, for a
 * published stage alone, the picture is placed anew and a coloured warning is hung under the
 * title.
 */
#include "craft/play/DeleteStageConfirmPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "game/scene/StageImageNode.h"
#include "platform/render/LayerColor.h"
#include "platform/text/Label.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr float PICTURE_BOTTOM_MARGIN = 120.0f;
constexpr float WARNING_MARGIN = 20.0f;
const platform::Color3B WARNING_COLOR(238, 135, 180);
} // namespace

DeleteStageConfirmPopup* DeleteStageConfirmPopup::create(const stage::remote::Information& stage,
                                                         const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) DeleteStageConfirmPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStage(stage, callback));
}

bool DeleteStageConfirmPopup::initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback)
{
    if (!init(stage.structure, callback)) {
        return false;
    }
    // Every status other than PUBLISHED stops here, and that is a success: the popup shows with
    // the base's layout and no warning.
    if (stage.status != stage::remote::PUBLISHED) {
        return true;
    }
    // A missing picture is no failure; the warning is still added.
    if (stageImage != nullptr) {
        stageImage->setPosition(PointUtils::pointToParent(stageImage, card, PointUtils::HPos::CENTER,
                                                          PointUtils::VPos::BOTTOM,
                                                          PointUtils::Margin(0.0f, PICTURE_BOTTOM_MARGIN)));
    }
    // The text's key is the popup's own prefix plus DESCRIPTION. If no label comes back, the popup
    // opens without the warning.
    platform::Label* warning = CraftPopupParts::createText(
        LocalizeManager::getInstance()->localize(getLocalizeKeyPrefix() + "DESCRIPTION"), WARNING_COLOR);
    if (warning != nullptr) {
        warning->setPosition(PointUtils::pointToSibling(warning, titleLabel, PointUtils::HPos::CENTER,
                                                        PointUtils::VPos::OUTSIDE_BOTTOM,
                                                        PointUtils::Margin(0.0f, WARNING_MARGIN)));
        card->addChild(warning);
    }
    return true;
}
