/*
 * Builds an alert from a greyed sprite near the top of the inherited frame and a localised white
 * text near its bottom.
 */
#include "app/popup/NetworkErrorAlertLayer.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/Rectangle.h"
#include "ui/effect/GrayScaleShader.h"

#include <new>

using zf::core::PointUtils;

NetworkErrorAlertLayer* NetworkErrorAlertLayer::create()
{
    auto* layer = new (std::nothrow) NetworkErrorAlertLayer();
    // The null test runs first, so init() is not called on a failed allocation.
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->init());
}

bool NetworkErrorAlertLayer::init()
{
    // alertFrame is dereferenced below without a check, so the base set-up has to succeed before
    // anything is placed.
    if (!AlertLayer::init()) {
        return false;
    }
    platform::Sprite* mark = platform::Sprite::createWithSpriteFrameName("stageplay_network_error.png");
    platform::Label* label = zf::core::LabelUtils::createLabel(
        LocalizeManager::getInstance()->localize("CRAFT_PLAY_RESULT_NETWORK_ERROR_ALERT"), 28.0f,
        platform::Color3B::WHITE);
    // Both nodes are tested before either is attached, so a failure here leaves the frame without
    // half of its content.
    if (mark == nullptr || label == nullptr) {
        return false;
    }
    mark->setGLProgram(GrayScaleShader::getShaderProgram());
    mark->setPosition(PointUtils::pointToParent(mark, alertFrame, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                PointUtils::Margin(0.0f, 25.0f)));
    alertFrame->addChild(mark);
    label->setPosition(PointUtils::pointToParent(label, alertFrame, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                 PointUtils::Margin(0.0f, 20.0f)));
    alertFrame->addChild(label);
    return true;
}
