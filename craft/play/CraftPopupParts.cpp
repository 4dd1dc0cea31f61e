/*
 * Gives the user-stage popups one look by forwarding each call to the button or label factory with
 * the fixed sizes and colours below. Nothing is stored here, and the factory's result is passed
 * straight on.
 */
#include "craft/play/CraftPopupParts.h"

#include "core/localize/LabelUtils.h"
#include "platform/text/Label.h"
#include "ui/menu/RoundButton.h"

namespace {
constexpr int BUTTON_FONT_SIZE = 30;
constexpr float TEXT_FONT_SIZE = 28.0f;
const platform::Color3B TEXT_COLOR(69, 69, 69);
} // namespace

// The frame colour is the one part of the look that the caller picks.
RoundButton* CraftPopupParts::createButton(const std::string& text, const platform::Color3B& frameColor,
                                           const platform::MenuItem::Callback& callback)
{
    return RoundButton::create(text, BUTTON_FONT_SIZE, platform::Color3B::WHITE, RoundButton::DEFAULT_SIZE, callback,
                               frameColor, RoundFrame::FRAMELESS);
}

platform::Label* CraftPopupParts::createText(const std::string& text)
{
    return createText(text, TEXT_COLOR);
}

platform::Label* CraftPopupParts::createText(const std::string& text, const platform::Color3B& color)
{
    return zf::core::LabelUtils::createLabel(text, TEXT_FONT_SIZE, color);
}
