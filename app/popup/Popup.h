#pragma once

#include "app/common/AnalyticsScreenType.h"
#include "core/scene/Popup.h"
#include "platform/base/Color.h"
#include "platform/base/Size.h"

#include <functional>
#include <string>

namespace platform {
class LayerColor;
class Label;
class Menu;
class Sprite;
} // namespace platform

// The base of the game's popups: a white card of the popup's size with a title, a
// menu for the buttons and a floating shadow. The popup's content size is its card's.
class Popup : public zf::core::Popup {
public:
    // The kind of a popup; its name is the root of the popup's localisation keys.
    enum Type : int {
        BASIC_FOLDER_LOCKED = 0,
        CANCEL_FAVORITE_CONFIRM = 1,
        COUNTRY_SELECT = 2,
        CRAFT_USER_INFORMATION = 3,
        CRAFT_OBJECT_LIMIT_ERROR = 4,
        CRAFT_OBJECT_LOCKED = 5,
        CRAFT_PUBLISH_CONFIRM = 6,
        CRAFT_PUBLISH_RETRY = 7,
        CRAFT_SAVE_CONFIRM = 8,
        CRAFT_SAVE_RETRY = 9,
        CRAFT_STAGE_BAN_REPORT = 10,
        CRAFT_STAGE_DETAIL_BEGIN = 11,
        CRAFT_STAGE_DETAIL_END = 12,
        CRAFT_STAGE_NOT_EXIST = 13,
        DEBUG = 14,
        DELETE_STAGE_CONFIRM = 15,
        ERROR = 16,
        CRAFT_FAIL_TO_START_STAGE = 17,
        FESTIVAL_PROFILE = 18,
        FESTIVAL_PROGRESS = 19,
        FESTIVAL_TERM_OVER = 20,
        FESTIVAL_UNLOCK_AREA = 21,
        FESTIVAL_VERSION_UP = 22,
        GAME_CENTER_LOGIN = 23,
        HANDLING_CRAFT = 24,
        HOUSE_AD = 25,
        INFORMATION = 26,
        LIMIT_CREATE_STAGE = 27,
        MENU = 28,
        NETWORK_ERROR = 29,
        NOTIFICATION_CONFIRM = 30,
        PEN_CATEGORY = 31,
        PEN_CHANGE = 32,
        PEN_COIN_SHORTAGE = 33,
        PEN_HINT = 34,
        PEN_SELECT = 35,
        PEN_TRIAL = 36,
        PRESENT = 37,
        PROFILE = 38,
        REVIEW = 40,
        SETTING = 41,
        SETTING_LANGUAGE = 42,
        SHARE = 43,
        SHOW_TUTORIAL = 44,
        START_CRAFT_TUTORIAL = 45,
        SUPPORT = 46,
        UNLOCK_AREA = 47,
        VERSION_UP = 48,
        VIDEO = 49,
        VIDEO_AD_ERROR = 50,
        PLAIN_TEXT = 51,
    };
    using Callback = std::function<void(platform::Ref* sender)>;

    // The type's name; empty for a type without one.
    static std::string typeName(Type type);
    // "<name>_POPUP_TITLE"; empty for a type without a name.
    static std::string titleKey(Type type);

    ~Popup() override = 0;

    virtual std::string getLocalizeKeyPrefix() const;
    virtual void setFloatingShadowVisible(bool visible);
    virtual Type getType() const = 0;
    virtual analytics::screen::Type getScreenType() const { return analytics::screen::NONE; }
    virtual void onAndroidBackKeyTouched() = 0;

    platform::LayerColor* getCard() const { return card; }
    platform::Menu* getMenu() const { return menu; }
    platform::Label* getTitleLabel() const { return titleLabel; }
    platform::Sprite* getFloatingShadow() const { return floatingShadow; }

protected:
    Popup() = default;

    virtual bool init(const Callback& popupCallback, const platform::Size& cardSize);

    platform::Color3B allowColor = platform::Color3B(55, 163, 233);
    platform::Color3B denyColor = platform::Color3B(168, 168, 168);
    platform::LayerColor* card = nullptr;
    platform::Menu* menu = nullptr;
    platform::Label* titleLabel = nullptr;
    platform::Sprite* floatingShadow = nullptr;
    Callback callback;

    using zf::core::Popup::init;
};
