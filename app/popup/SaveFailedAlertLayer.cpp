/*
 * Puts one localised white text in the middle of the inherited alert frame, in a box that stays
 * inside the frame's edges.
 */
#include "app/popup/SaveFailedAlertLayer.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/text/Label.h"
#include "ui/Rectangle.h"

#include <new>

using zf::core::PointUtils;

SaveFailedAlertLayer* SaveFailedAlertLayer::create()
{
    auto* layer = new (std::nothrow) SaveFailedAlertLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->init());
}

bool SaveFailedAlertLayer::init()
{
    if (!AlertLayer::init()) {
        return false;
    }
    // Read after the base init because the text box is derived from it: the inset of 10 counts on
    // both sides, so a 300 by 100 frame gives 280 by 80.
    const platform::Size frame = alertFrame->getContentSize();
    platform::Label* label = zf::core::LabelUtils::createLabel(
        LocalizeManager::getInstance()->localize("SAVE_FAILED_ALERT"), FONT_SIZE, platform::Color3B::WHITE,
        platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER,
        platform::Size(frame.width - 2.0f * TEXT_INSET, frame.height - 2.0f * TEXT_INSET));
    if (label == nullptr) {
        return false;
    }
    label->setPosition(
        PointUtils::pointToParent(label, alertFrame, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    alertFrame->addChild(label);
    return true;
}
