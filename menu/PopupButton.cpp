#include "menu/PopupButton.h"

#include "app/LocalizeManager.h"
#include "ui/RoundButton.h"

RoundButton* PopupButton::create(const std::string& key, const platform::Color3B& frameColor,
                                 const platform::MenuItem::Callback& callback)
{
    return RoundButton::create(LocalizeManager::getInstance()->localize(key), FONT_SIZE, platform::Color3B::WHITE,
                               RoundButton::DEFAULT_SIZE, callback, frameColor, RoundFrame::FRAMELESS);
}
