#pragma once

#include "app/common/UserDefaultKey.h"
#include "app/popup/ClosablePopup.h"

#include <functional>
#include <vector>

class MenuItemSwitch;

namespace platform {
class DrawNode;
}

// The settings: music, effects, automatic recording (where supported), clear thumbnails
// and the language button, one row each. A switch reports its row and state and stores
// nothing itself. Once the clear-thumbnail switch was touched, closing restarts the game
// at a new title instead.
class SettingPopup : public ClosablePopup {
public:
    enum SettingType : int {
        TYPE_BGM = 0,
        TYPE_SE = 1,
        TYPE_RECORDING = 2,
        TYPE_CLEAR_THUMBNAIL = 3,
        TYPE_LANGUAGE = 4,
    };
    using SwitchCallback = std::function<void(SettingPopup* popup, SettingType row, bool on)>;

    static constexpr int SCREEN_TYPE = 17;
    // Names no settings key.
    static constexpr int NO_KEY = 22;

    static SettingPopup* create(const SwitchCallback& callback);
    // Rows 0 to 3 give keys 0 to 3; every other row gives NO_KEY.
    static user_default::Key keyFromSettingType(SettingType row);
    // The rows offered on this device, in order.
    static std::vector<SettingType> offeredRows();

    Popup::Type getType() const override { return Popup::SETTING; }
    analytics::screen::Type getScreenType() const override { return static_cast<analytics::screen::Type>(SCREEN_TYPE); }
    // The close button and the back key.
    void onTouchButton(platform::Ref* sender) override;
    void onTouchLanguageButton(platform::Ref* sender);

    // Null for a row not offered or the language row.
    MenuItemSwitch* getSwitch(SettingType row) const;
    platform::MenuItem* getLanguageButton() const { return _languageButton; }
    bool isClearThumbnailTouched() const { return _clearThumbnailTouched; }

private:
    SettingPopup() = default;
    bool initWithCallback(const SwitchCallback& callback);
    bool addRow(SettingType row, int position, bool last);
    platform::MenuItem* createControl(SettingType row, platform::Node* rowNode);

    SwitchCallback _switchCallback;
    bool _clearThumbnailTouched = false;
    platform::DrawNode* _separators = nullptr;
    platform::MenuItem* _languageButton = nullptr;
    std::vector<std::pair<SettingType, MenuItemSwitch*>> _switches;
};
