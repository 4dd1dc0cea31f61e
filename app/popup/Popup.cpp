/*
 * Builds the card that the game's popups share and derives their localisation keys from their
 * type. A subclass supplies getType(); its name gives the title key during init() and the prefix
 * for other keys. init() first creates the nodes, then checks them together, and only then places
 * and attaches them. The title, menu and floating shadow are children of the card, so they move
 * with it.
 */
#include "app/popup/Popup.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/effect/DropShadow.h"

#include <map>

using zf::core::PointUtils;

namespace {

// Keyed by enum value, so gaps in the numbering do no harm. A type left out, as PLAIN_TEXT is,
// gets an empty name and therefore an empty title key and prefix.
const std::map<Popup::Type, std::string> popupTypeNames = {
    {Popup::BASIC_FOLDER_LOCKED, "BASIC_FOLDER_LOCKED"},
    {Popup::CANCEL_FAVORITE_CONFIRM, "CANCEL_FAVORITE_CONFIRM"},
    {Popup::COUNTRY_SELECT, "COUNTRY_SELECT"},
    {Popup::CRAFT_USER_INFORMATION, "CRAFT_USER_INFORMATION"},
    {Popup::CRAFT_OBJECT_LIMIT_ERROR, "CRAFT_OBJECT_LIMIT_ERROR"},
    {Popup::CRAFT_OBJECT_LOCKED, "CRAFT_OBJECT_LOCKED"},
    {Popup::CRAFT_PUBLISH_CONFIRM, "CRAFT_PUBLISH_CONFIRM"},
    {Popup::CRAFT_PUBLISH_RETRY, "CRAFT_PUBLISH_RETRY"},
    {Popup::CRAFT_SAVE_CONFIRM, "CRAFT_SAVE_CONFIRM"},
    {Popup::CRAFT_SAVE_RETRY, "CRAFT_SAVE_RETRY"},
    {Popup::CRAFT_STAGE_BAN_REPORT, "CRAFT_STAGE_BAN_REPORT"},
    {Popup::CRAFT_STAGE_DETAIL_BEGIN, "CRAFT_STAGE_DETAIL_BEGIN"},
    {Popup::CRAFT_STAGE_DETAIL_END, "CRAFT_STAGE_DETAIL_END"},
    {Popup::CRAFT_STAGE_NOT_EXIST, "CRAFT_STAGE_NOT_EXIST"},
    {Popup::DEBUG, "DEBUG"},
    {Popup::DELETE_STAGE_CONFIRM, "DELETE_STAGE_CONFIRM"},
    {Popup::ERROR, "ERROR"},
    {Popup::CRAFT_FAIL_TO_START_STAGE, "CRAFT_FAIL_TO_START_STAGE"},
    {Popup::FESTIVAL_PROFILE, "FESTIVAL_PROFILE"},
    {Popup::FESTIVAL_PROGRESS, "FESTIVAL_PROGRESS"},
    {Popup::FESTIVAL_TERM_OVER, "FESTIVAL_TERM_OVER"},
    {Popup::FESTIVAL_UNLOCK_AREA, "FESTIVAL_UNLOCK_AREA"},
    {Popup::FESTIVAL_VERSION_UP, "FESTIVAL_VERSION_UP"},
    {Popup::GAME_CENTER_LOGIN, "GAME_CENTER_LOGIN"},
    {Popup::HANDLING_CRAFT, "HANDLING_CRAFT"},
    {Popup::HOUSE_AD, "HOUSE_AD"},
    {Popup::INFORMATION, "INFORMATION"},
    {Popup::LIMIT_CREATE_STAGE, "LIMIT_CREATE_STAGE"},
    {Popup::MENU, "MENU"},
    {Popup::NETWORK_ERROR, "NETWORK_ERROR"},
    {Popup::NOTIFICATION_CONFIRM, "NOTIFICATION_CONFIRM"},
    {Popup::PEN_CATEGORY, "PEN_CATEGORY"},
    {Popup::PEN_CHANGE, "PEN_CHANGE"},
    {Popup::PEN_COIN_SHORTAGE, "PEN_COIN_SHORTAGE"},
    {Popup::PEN_HINT, "PEN_HINT"},
    {Popup::PEN_SELECT, "PEN_SELECT"},
    {Popup::PEN_TRIAL, "PEN_TRIAL"},
    {Popup::PRESENT, "PRESENT"},
    {Popup::PROFILE, "PROFILE"},
    {Popup::REVIEW, "REVIEW"},
    {Popup::SETTING, "SETTING"},
    {Popup::SETTING_LANGUAGE, "SETTING_LANGUAGE"},
    {Popup::SHARE, "SHARE"},
    {Popup::SHOW_TUTORIAL, "SHOW_TUTORIAL"},
    {Popup::START_CRAFT_TUTORIAL, "START_CRAFT_TUTORIAL"},
    {Popup::SUPPORT, "SUPPORT"},
    {Popup::UNLOCK_AREA, "UNLOCK_AREA"},
    {Popup::VERSION_UP, "VERSION_UP"},
    {Popup::VIDEO, "VIDEO"},
    {Popup::VIDEO_AD_ERROR, "VIDEO_AD_ERROR"},
};

const platform::Color3B TITLE_COLOR(69, 69, 69);
constexpr float TITLE_FONT_SIZE = 50.0f;

} // namespace

std::string Popup::typeName(Type type)
{
    // find() is used because the map is const and a missing type is an accepted case, answered
    // with an empty string.
    auto found = popupTypeNames.find(type);
    return found == popupTypeNames.end() ? std::string() : found->second;
}

std::string Popup::titleKey(Type type)
{
    std::string name = typeName(type);
    // ERROR becomes "ERROR_POPUP_TITLE". An empty name is returned as it is, so no bare
    // "_POPUP_TITLE" key arises.
    return name.empty() ? name : name + "_POPUP_TITLE";
}

// The destructor is pure virtual, yet derived destructors still call it, so it needs this
// definition to link.
Popup::~Popup() = default;

// Ends in an underscore, ready for a suffix: NETWORK_ERROR gives "NETWORK_ERROR_POPUP_".
std::string Popup::getLocalizeKeyPrefix() const
{
    std::string name = typeName(getType());
    return name.empty() ? name : name + "_POPUP_";
}

void Popup::setFloatingShadowVisible(bool visible)
{
    // The pointer is null until init() has created the sprite.
    if (floatingShadow != nullptr) {
        floatingShadow->setVisible(visible);
    }
}

bool Popup::init(const Callback& popupCallback, const platform::Size& cardSize)
{
    if (!zf::core::Popup::init()) {
        return false;
    }
    callback = popupCallback;

    card = platform::LayerColor::create(platform::Color4B(255, 255, 255, 255), cardSize.width, cardSize.height);
    floatingShadow = platform::Sprite::createWithSpriteFrameName("shadow.png");
    menu = platform::Menu::create();
    // getType() is pure virtual here, so this work belongs in init(), when the object is fully
    // constructed, and could not be done in the constructor.
    titleLabel = zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize(titleKey(getType())),
                                                   TITLE_FONT_SIZE, TITLE_COLOR);
    if (card == nullptr || floatingShadow == nullptr || menu == nullptr || titleLabel == nullptr) {
        return false;
    }
    card->setPosition(PointUtils::pointToParent(card, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(card);
    setContentSize(cardSize);
    // A popup still opens when the shadow's frame is missing.
    DropShadow::create(card);

    // The menu covers the whole card, so buttons can be placed in it with the card's own measures.
    menu->setContentSize(cardSize);
    menu->setPosition(PointUtils::pointToParent(menu, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    card->addChild(menu);

    titleLabel->setPosition(PointUtils::pointToParent(titleLabel, card, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                      PointUtils::Margin(20.0f, 27.5f)));
    card->addChild(titleLabel);

    // The vertical margin is minus a quarter of the sprite's height: a height of 80 gives -20.
    const float shadowHeight = floatingShadow->getContentSize().height;
    floatingShadow->setPosition(PointUtils::pointToParent(floatingShadow, card, PointUtils::HPos::RIGHT,
                                                          PointUtils::VPos::BOTTOM,
                                                          PointUtils::Margin(0.0f, -shadowHeight / 4.0f)));
    // One below the card's own order, which puts the shadow under the title and menu, added with
    // the default order.
    card->addChild(floatingShadow, card->getLocalZOrder() - 1);

    // Sent last, so a popup whose init() failed earlier reports no screen. The type is NONE unless
    // a subclass overrides getScreenType().
    AnalyticsUtil::sendScreen(getScreenType(), 0, "");
    return true;
}
