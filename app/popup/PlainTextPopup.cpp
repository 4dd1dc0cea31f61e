/*
 * Shows caller-supplied texts on a closable card: the base init builds the card and title label,
 * then the title is overwritten and a centred body label added.
 */
#include "app/popup/PlainTextPopup.h"

#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/text/Label.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr float CARD_WIDTH = 920.0f;
constexpr float CARD_HEIGHT = 500.0f;
constexpr float TEXT_FONT_SIZE = 30.0f;
constexpr float TEXT_SHARE = 0.8f;
} // namespace

PlainTextPopup* PlainTextPopup::create(const std::string& title, const std::string& text)
{
    auto* popup = new (std::nothrow) PlainTextPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithTexts(title, text));
}

bool PlainTextPopup::initWithTexts(const std::string& title, const std::string& text)
{
    // No callback is handed on. The title label exists only after this call, and PLAIN_TEXT has no
    // entry in the type name table, so the title has to come from the caller.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    titleLabel->setString(title);
    // The text box is 0.8 of the card each way: 920 by 500 gives 736 by 400.
    textLabel = zf::core::LabelUtils::createLabel(text, TEXT_FONT_SIZE, platform::Color3B(69, 69, 69),
                                                  platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER,
                                                  card->getContentSize() * TEXT_SHARE);
    if (textLabel == nullptr) {
        return false;
    }
    textLabel->setPosition(
        PointUtils::pointToParent(textLabel, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    card->addChild(textLabel);
    return true;
}
