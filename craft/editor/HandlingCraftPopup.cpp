/*
 * Builds a popup card with a gesture picture at its centre and two localized captions beneath it.
 * The base popup is initialised first because everything here is added to its card. After that a
 * missing picture or caption only leaves the card emptier; creation still succeeds.
 */
#include "craft/editor/HandlingCraftPopup.h"

#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "core/localize/LocalizeManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <new>

namespace {
constexpr float FONT_SIZE = 30.0f;
const platform::Color3B TEXT_COLOR(69, 69, 69);
constexpr float LABEL_GAP = 30.0f;
} // namespace

HandlingCraftPopup* HandlingCraftPopup::create(const std::function<void(HandlingCraftPopup*)>& callback)
{
    auto* popup = new (std::nothrow) HandlingCraftPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool HandlingCraftPopup::initWithCallback(const std::function<void(HandlingCraftPopup*)>& callback)
{
    // An empty callback is passed on as empty and not wrapped, since the wrapper would call an
    // empty std::function and throw.
    const Callback closed = callback ? Callback([this, callback](platform::Ref*) { callback(this); }) : Callback();
    if (!ClosablePopup::init(closed, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("gesuture.png");
    // The captions are placed relative to the picture, so without it they are left out as well.
    if (picture == nullptr) {
        return true;
    }
    picture->setPosition(zf::core::PointUtils::pointToParent(picture, card, zf::core::PointUtils::HPos::CENTER,
                                                             zf::core::PointUtils::VPos::CENTER));
    card->addChild(picture);
    zf::core::LocalizeManager* texts = zf::core::LocalizeManager::getInstance();
    const std::string prefix = getLocalizeKeyPrefix();
    platform::Label* scaling =
        zf::core::LabelUtils::createLabel(texts->localize(prefix + "SCALING"), FONT_SIZE, TEXT_COLOR);
    platform::Label* rotation =
        zf::core::LabelUtils::createLabel(texts->localize(prefix + "ROTATION"), FONT_SIZE, TEXT_COLOR);
    // The captions are shown as a pair: if one cannot be made, neither is added.
    if (scaling == nullptr || rotation == nullptr) {
        return true;
    }
    // Each caption goes roughly under the middle of one half of the picture. With a width of 400
    // the quarter is 100, which puts them 110 left and 120 right of the picture's centre.
    const float quarter = picture->getContentSize().width / 4.0f;
    const float pictureBottom = picture->getPositionY() - picture->getContentSize().height / 2.0f;
    const float centreY = pictureBottom - LABEL_GAP - scaling->getContentSize().height / 2.0f;
    scaling->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    rotation->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    scaling->setPosition(picture->getPositionX() - quarter - 10.0f, centreY);
    rotation->setPosition(picture->getPositionX() + quarter + 20.0f, centreY);
    card->addChild(scaling);
    card->addChild(rotation);
    return true;
}
