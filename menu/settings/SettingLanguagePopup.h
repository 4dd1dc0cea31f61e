#pragma once

#include "app/popup/ClosablePopup.h"
#include "core/localize/Language.h"

#include <vector>

class LangSwitch;
class PKScrollView;

namespace platform {
class Event;
class Touch;
} // namespace platform

// The language choice: the offered languages as switches, two a row, in a vertical
// scroll view, each named in its own language. A choice is stored and the local strings
// reloaded at once; closing with another language than at opening restarts the game at
// a new title in that language.
class SettingLanguagePopup : public ClosablePopup {
public:
    static constexpr float ROW_HEIGHT = 90.0f;
    static constexpr float CONTENT_WIDTH = 890.0f;
    static constexpr float PRESSED_SCALE = 1.1f;
    static constexpr float PRESS_SECONDS = 0.05f;

    // The callback is not used: closing reports nothing.
    static SettingLanguagePopup* create(const Callback& callback);
    // The languages offered, in list order.
    static const std::vector<zf::core::Language::Type>& offeredLanguages();

    Popup::Type getType() const override { return Popup::SETTING_LANGUAGE; }
    // The close button and the back key.
    void onTouchButton(platform::Ref* sender) override;
    void onTouchLanguage(LangSwitch* item);

    bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    void onTouchEnded(platform::Touch* touch, platform::Event* event);
    // Ends as a touch off its switch: nothing is chosen.
    void onTouchCancelled(platform::Touch* touch, platform::Event* event);

    PKScrollView* getScrollView() const { return _scrollView; }
    const std::vector<LangSwitch*>& getSwitches() const { return _switches; }
    // Null when the language in use is not offered.
    LangSwitch* getSelectedSwitch() const { return _selectedSwitch; }
    zf::core::Language::Type getSelectedLanguage() const { return _selectedLanguage; }

private:
    SettingLanguagePopup() = default;
    bool initWithCallback();
    LangSwitch* switchAt(platform::Touch* touch, bool startLocation) const;
    void releasePressedSwitch();

    PKScrollView* _scrollView = nullptr;
    zf::core::Language::Type _openingLanguage = zf::core::Language::ENGLISH;
    zf::core::Language::Type _selectedLanguage = zf::core::Language::ENGLISH;
    std::vector<LangSwitch*> _switches;
    LangSwitch* _selectedSwitch = nullptr;
    LangSwitch* _pressedSwitch = nullptr;
};
